// MD5 and Base64, as the save's side file and the HTTP services use them.
#pragma once

#include <optional>

#include "base/byte_stream.h"

namespace zy {

Bytes Md5(std::span<const uint8_t> bytes);
// Lower-case.
std::string HexText(std::span<const uint8_t> bytes);
std::string Md5Hex(std::string_view text);

std::string EncodeBase64(std::span<const uint8_t> bytes);
std::optional<Bytes> DecodeBase64(std::string_view text);

}  // namespace zy
