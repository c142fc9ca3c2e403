// Brings the widgets up to date with the language. No sprite holds text, so this concerns the labels alone.
#pragma once

namespace zy::UIAtlasManager {

void UpdateMatInGame();
// Also frees the assets that are no longer in use.
void UpdateMatOutOfGame();

}  // namespace zy::UIAtlasManager
