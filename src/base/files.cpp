/*
 * Reads and writes whole files, reporting failure by the result.
 */
#include "base/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zy {

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // On Linux a folder can be opened as a stream, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(path, error)) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

bool WriteFile(const std::string& path, std::string_view contents) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    // Written beside the target and then renamed over it, so a failed write leaves the old file as
    // it was.
    const std::string draft = path + ".new";
    std::ofstream file(draft, std::ios::binary);
    file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes the buffer, so a late write error shows in the test below.
    file.close();
    if (file) std::filesystem::rename(draft, path, error);
    if (file && !error) return true;
    std::filesystem::remove(draft, error);
    return false;
}

}  // namespace zy
