// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/math/shapes.h"
#include "engine/math/vector.h"
#include "game/ui2d/ui_constant.h"

namespace zy {

// The functions below hand on their own qualified name as plain text. The compiler does not
// compare it with the function, so a rename has to change both.
void UIConstant::InitScreenInfo() { Unbuilt("UIConstant::InitScreenInfo"); }
// The type given to Unbuilt has to agree with the declared return type, since the result is
// returned directly. Parameters are unnamed because no body reads them.
auto UIConstant::GetRectForScreenAdaptived(const Rect&) -> Rect { return Unbuilt<Rect>("UIConstant::GetRectForScreenAdaptived"); }
auto UIConstant::GetWidthForScreenAdaptived(int) -> int { return Unbuilt<int>("UIConstant::GetWidthForScreenAdaptived"); }
auto UIConstant::GetHeightForScreenAdaptived(int) -> int { return Unbuilt<int>("UIConstant::GetHeightForScreenAdaptived"); }
auto UIConstant::GetPosForScreenAdaptived(Vector2) -> Vector2 { return Unbuilt<Vector2>("UIConstant::GetPosForScreenAdaptived"); }
auto UIConstant::GetReversePosForScreenAdaptived(Vector2) -> Vector2 { return Unbuilt<Vector2>("UIConstant::GetReversePosForScreenAdaptived"); }
auto UIConstant::FormatNum(int) -> std::string { return Unbuilt<std::string>("UIConstant::FormatNum"); }
void UIConstant::InitMessage() { Unbuilt("UIConstant::InitMessage"); }
// The reference belongs in the template argument too. With a plain std::string the call would give
// a temporary, and the reference returned here would dangle.
auto UIConstant::GetMessage(int) -> const std::string& { return Unbuilt<const std::string&>("UIConstant::GetMessage"); }
void UIConstant::GotoShopAndCustomize(uint8_t, uint8_t) { Unbuilt("UIConstant::GotoShopAndCustomize"); }
void UIConstant::ExitShopAndCustomize() { Unbuilt("UIConstant::ExitShopAndCustomize"); }
// A shared_ptr can be held and passed on with Weapon merely declared, so this line does not need
// its definition.
auto UIConstant::GetRankWeapon(int) -> std::vector<std::shared_ptr<Weapon>> { return Unbuilt<std::vector<std::shared_ptr<Weapon>>>("UIConstant::GetRankWeapon"); }
auto UIConstant::GetRankNeedTime(int) -> int { return Unbuilt<int>("UIConstant::GetRankNeedTime"); }
auto UIConstant::GetRankNeedMithril(int) -> int { return Unbuilt<int>("UIConstant::GetRankNeedMithril"); }
auto UIConstant::GetRankDisCount(int) -> float { return Unbuilt<float>("UIConstant::GetRankDisCount"); }

}  // namespace zy
