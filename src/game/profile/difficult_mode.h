#pragma once

namespace zy {

// The campaign's two difficulties.
enum class EDifficultMode { NORMAL = 0, HEROIC = 1 };

}  // namespace zy
