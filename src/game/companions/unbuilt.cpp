// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "game/companions/zy_void_icon_script.h"
#include "game/companions/zy_void_material_info.h"
#include "game/companions/zy_void_menu_script.h"

namespace zy {

// The literal is written by hand and nothing ties it to the method, so a rename has to change
// both.
void ZyVoidIconScript::Refresh() { Unbuilt("ZyVoidIconScript::Refresh"); }
// The parameter stays unnamed because the body does not read it, while its type must still match
// the declaration.
void ZyVoidIconScript::ShowUpgradeInfo(const std::vector<int16_t>&) { Unbuilt("ZyVoidIconScript::ShowUpgradeInfo"); }
void ZyVoidIconScript::ReceiveConfirmUpgrade() { Unbuilt("ZyVoidIconScript::ReceiveConfirmUpgrade"); }
void ZyVoidIconScript::receiveResolveInfo() { Unbuilt("ZyVoidIconScript::receiveResolveInfo"); }
void ZyVoidMenuScript::TryShow() { Unbuilt("ZyVoidMenuScript::TryShow"); }
void ZyVoidMenuScript::ResetZyVoidSaveDateInEachIcon() { Unbuilt("ZyVoidMenuScript::ResetZyVoidSaveDateInEachIcon"); }
void ZyVoidMenuScript::ReceiveOnlineInfo() { Unbuilt("ZyVoidMenuScript::ReceiveOnlineInfo"); }
// The flag changes nothing here: true and false lead to the same call.
void ZyVoidMenuScript::GetZyVoidDataFromServer(bool) { Unbuilt("ZyVoidMenuScript::GetZyVoidDataFromServer"); }
void ZyVoidMenuScript::Refresh(EZyVoidMenuTabState) { Unbuilt("ZyVoidMenuScript::Refresh"); }
void ZyVoidMenuScript::AutoEquipNewVoid() { Unbuilt("ZyVoidMenuScript::AutoEquipNewVoid"); }
void ZyVoidMenuScript::RefreshCountLimit() { Unbuilt("ZyVoidMenuScript::RefreshCountLimit"); }
// The second argument is a reference that can be written through, but this body leaves it alone,
// so the caller's ZyVoidMaterialInfo keeps the values it came with.
void ZyVoidMenuScript::ShowZyVoidMaterialInfo(int, ZyVoidMaterialInfo&) { Unbuilt("ZyVoidMenuScript::ShowZyVoidMaterialInfo"); }
void ZyVoidMenuScript::ClearZyVoidMaterialInfo() { Unbuilt("ZyVoidMenuScript::ClearZyVoidMaterialInfo"); }
void ZyVoidMenuScript::ShowZyVoidMaterialInfoInAllMaterial(int, ZyVoidMaterialInfo&) { Unbuilt("ZyVoidMenuScript::ShowZyVoidMaterialInfoInAllMaterial"); }
void ZyVoidMenuScript::ClearZyVoidMaterialInfoInAllMaterial() { Unbuilt("ZyVoidMenuScript::ClearZyVoidMaterialInfoInAllMaterial"); }
// Takes the amounts by const reference and does not store them, so they need to live no longer
// than the call.
void ZyVoidMenuScript::ShowRewardInfo(const ZyVoidMaterialAmounts&) { Unbuilt("ZyVoidMenuScript::ShowRewardInfo"); }

}  // namespace zy
