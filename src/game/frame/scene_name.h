#pragma once

namespace zy {

// Scenes that the code loads by name. Battle levels are named in the level tables.
namespace SceneName {

inline constexpr const char* MAIN_MENU = "MainMenu";
inline constexpr const char* HUB = "ShopAndCustomize2";
inline constexpr const char* MULTI_MENU = "MultiMenu";
inline constexpr const char* LOADER = "empty";

}  // namespace SceneName

enum class ELevelType { GAME = 0, MENU = 1 };

}  // namespace zy
