// Whole files, by path.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zy {

// None when the file cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Makes the folder if need be, and leaves either the old or the whole new file. False when it could not.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view contents);

}  // namespace zy
