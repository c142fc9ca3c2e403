// What the build knows about itself.
#pragma once

namespace zy::BuildInfo {

extern const char* const VERSION;
extern const char* const SOURCE_FOLDER;
// The content folder of an installed game, from the folder of its program.
extern const char* const INSTALLED_CONTENT;
// What the build made from the content beside the sources, such as the 2D toolkit's packs. An installed game has
// those in its content folder.
extern const char* const BUILT_CONTENT;

}  // namespace zy::BuildInfo
