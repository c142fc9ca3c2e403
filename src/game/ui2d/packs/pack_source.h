// The packing of a <Packs2D> definition into the toolkit's four byte packs. The build packs the game's own into files
// beside the content; docs/toolkit.md describes the source.
#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/assets/node.h"

namespace zy::ui2d {

inline constexpr std::array<std::string_view, 4> PACK_FILE_NAMES{"res", "resUI", "resDataSets", "resFiles"};

// The bytes of each pack, by its file name.
using PackBytes = std::map<std::string, std::string, std::less<>>;

// Throws ContentError for a definition it cannot pack.
PackBytes PackSource(const Node& source);

}  // namespace zy::ui2d
