/*
 * Wraps OpenSSL's digest and Base64 calls in the byte and text types of the program. A failed
 * digest throws, while malformed Base64 gives an empty optional.
 */
#include "base/digest.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <stdexcept>

namespace zy {

Bytes Md5(std::span<const uint8_t> bytes) {
    Bytes digest(16);
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return digest;
}

std::string HexText(std::span<const uint8_t> bytes) {
    std::string text;
    for (const uint8_t byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string Md5Hex(std::string_view text) { return HexText(Md5(ToBytes(text))); }

std::string EncodeBase64(std::span<const uint8_t> bytes) {
    // Four characters for each three bytes begun, and one for the NUL that EVP_EncodeBlock adds: 4
    // bytes need 8 + 1. Its result leaves out the NUL, so the resize drops it.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return ToText(text);
}

std::optional<Bytes> DecodeBase64(std::string_view text) {
    if (text.empty()) return Bytes();
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes bytes(text.size() / 4 * 3);
    if (EVP_DecodeBlock(bytes.data(), ToBytes(text).data(), static_cast<int>(text.size())) < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes. "TQ==" decodes to 3 bytes, and both tests
    // hold, which leaves 1.
    bytes.resize(bytes.size() - text.ends_with('=') - text.ends_with("=="));
    return bytes;
}

}  // namespace zy
