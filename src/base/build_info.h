// What the build knows about itself.
#pragma once

namespace zy::BuildInfo {

extern const char* const VERSION;
extern const char* const SOURCE_FOLDER;
// The content folder of an installed game, from the folder of its program.
extern const char* const INSTALLED_CONTENT;

}  // namespace zy::BuildInfo
