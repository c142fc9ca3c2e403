#pragma once

#include <string>

namespace zy {

// Fetches the mithril that offer walls have granted.
namespace HttpRequestThread {

// Runs the work once, in the background.
void Start();
// In upper-case hexadecimal.
std::string CryptMD5String(const std::string& text);

}  // namespace HttpRequestThread

}  // namespace zy
