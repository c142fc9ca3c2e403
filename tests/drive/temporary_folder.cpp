/*
 * Makes a uniquely named temporary folder and removes it on destruction.
 */
#include "drive/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace zy {

TemporaryFolder::TemporaryFolder() : mPath(std::filesystem::temp_directory_path() / "zyrecraft-XXXXXX") {
    // mkdtemp fills in the X's within mPath itself.
    if (!mkdtemp(mPath.data())) throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    // Taking an error code keeps a failed removal from throwing here.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace zy
