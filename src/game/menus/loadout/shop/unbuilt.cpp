// What this folder declares and does not do yet.
// clang-format off
#include "base/unbuilt.h"
#include "engine/core/task.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/shop/scroll_equips_script.h"
#include "game/menus/loadout/shop/shop_description_script.h"
#include "game/menus/loadout/shop/shop_item_containter.h"
#include "game/menus/loadout/shop/shop_ui_script.h"

namespace zy {

// Each body passes its own qualified name to Unbuilt, which tells one member from another. The
// names are plain strings, so a renamed member needs its string changed by hand.
void ScrollEquipsScript::SortWeaponByDisplayOrder(Weapon&, std::vector<Ref<Weapon>>&) { Unbuilt("ScrollEquipsScript::SortWeaponByDisplayOrder"); }
// Members that return a value use the template form of Unbuilt, with their return type as its
// argument, so that the return statement has the type it needs.
auto ScrollEquipsScript::WeaponsInDisplayOrder() -> std::vector<Ref<Weapon>> { return Unbuilt<std::vector<Ref<Weapon>>>("ScrollEquipsScript::WeaponsInDisplayOrder"); }
void ScrollEquipsScript::SetEquipPositionRotationInShop(Object&, CustomizeItemType) { Unbuilt("ScrollEquipsScript::SetEquipPositionRotationInShop"); }
void ScrollEquipsScript::Describe(Fields&) { Unbuilt("ScrollEquipsScript::Describe"); }
void ScrollEquipsScript::OnCreate() { Unbuilt("ScrollEquipsScript::OnCreate"); }
void ScrollEquipsScript::Start() { Unbuilt("ScrollEquipsScript::Start"); }
void ScrollEquipsScript::Update() { Unbuilt("ScrollEquipsScript::Update"); }
// The shop calls this for a page change, a weapon filter and RefreshLockIcon, passing the page's
// tag; for the experience goods it adds row 11. The weapon filter is no argument: the shop stores
// it first, and ShowWeaponType gives it.
void ScrollEquipsScript::ShowEquips(int, int) { Unbuilt("ScrollEquipsScript::ShowEquips"); }
// The shop passes 1 for the next button and -1 for the previous one.
void ScrollEquipsScript::Step(int) { Unbuilt("ScrollEquipsScript::Step"); }
// TryPay calls this once the money is gone but before the goods are granted, so a piece just paid
// for still has its old level at this point.
void ScrollEquipsScript::RefreshAllGoods() { Unbuilt("ScrollEquipsScript::RefreshAllGoods"); }
// Called for armour and weapons after their level has been set to 1, and so later than
// RefreshAllGoods. Consumables do not call it, as the same pack can be bought again.
void ScrollEquipsScript::BuyOver() { Unbuilt("ScrollEquipsScript::BuyOver"); }
// ReturnToShopPreview does nothing but forward to this.
void ScrollEquipsScript::RefreshAvatar() { Unbuilt("ScrollEquipsScript::RefreshAvatar"); }
void ScrollEquipsScript::ResetAvatar(const Outfit&) { Unbuilt("ScrollEquipsScript::ResetAvatar"); }
// The result is a reference, so it has to name an entry that outlives the call.
auto ScrollEquipsScript::AddEntry(const Object&, int, const std::string&) -> ShopItemContainter& { return Unbuilt<ShopItemContainter&>("ScrollEquipsScript::AddEntry"); }
void ScrollEquipsScript::ListArmor(CustomizeItemType) { Unbuilt("ScrollEquipsScript::ListArmor"); }
void ScrollEquipsScript::ListWeapons() { Unbuilt("ScrollEquipsScript::ListWeapons"); }
void ScrollEquipsScript::ListItems() { Unbuilt("ScrollEquipsScript::ListItems"); }
auto ScrollEquipsScript::ArrangeEntries() -> int { return Unbuilt<int>("ScrollEquipsScript::ArrangeEntries"); }
void ScrollEquipsScript::ChangeCenter(int) { Unbuilt("ScrollEquipsScript::ChangeCenter"); }
void ScrollEquipsScript::OnEquipSelected(int) { Unbuilt("ScrollEquipsScript::OnEquipSelected"); }
void ScrollEquipsScript::DragFinished() { Unbuilt("ScrollEquipsScript::DragFinished"); }
void ShopDescriptionScript::Describe(Fields&) { Unbuilt("ShopDescriptionScript::Describe"); }
void ShopDescriptionScript::Update() { Unbuilt("ShopDescriptionScript::Update"); }
// PurchaseEquip calls this last but one, whatever came of the purchase, so the goods may be newly
// bought, newly worn or unchanged.
void ShopDescriptionScript::UpdateDescription() { Unbuilt("ShopDescriptionScript::UpdateDescription"); }
// Its counterpart UpdateEffectLine is defined in the header, where it only raises
// needUpdateEffectLine.
void ShopDescriptionScript::ClearEffectLine() { Unbuilt("ShopDescriptionScript::ClearEffectLine"); }
void ShopDescriptionScript::DescribeArmor() { Unbuilt("ShopDescriptionScript::DescribeArmor"); }
void ShopDescriptionScript::DescribeWeapon() { Unbuilt("ShopDescriptionScript::DescribeWeapon"); }
void ShopDescriptionScript::DescribeItem() { Unbuilt("ShopDescriptionScript::DescribeItem"); }
// Takes the label as an argument because the panel has one for equipment and another for
// consumables.
void ShopDescriptionScript::Write(const std::string&, gui::Label&, const std::string&) { Unbuilt("ShopDescriptionScript::Write"); }
void ShopDescriptionScript::SetCaption(bool, bool) { Unbuilt("ShopDescriptionScript::SetCaption"); }
void ShopItemContainter::Describe(Fields&) { Unbuilt("ShopItemContainter::Describe"); }
void ShopItemContainter::OnCreate() { Unbuilt("ShopItemContainter::OnCreate"); }
void ShopItemContainter::Update() { Unbuilt("ShopItemContainter::Update"); }
void ShopItemContainter::SetIcon(const std::string&) { Unbuilt("ShopItemContainter::SetIcon"); }
// The three overloads of SetPrice pass the same string, so the name alone does not tell which of
// them was reached.
void ShopItemContainter::SetPrice(const Weapon&) { Unbuilt("ShopItemContainter::SetPrice"); }
void ShopItemContainter::SetPrice(const Armor&) { Unbuilt("ShopItemContainter::SetPrice"); }
void ShopItemContainter::SetPrice(const ShopItem&) { Unbuilt("ShopItemContainter::SetPrice"); }
void ShopItemContainter::CheckMoneyOrMithrilEnough() { Unbuilt("ShopItemContainter::CheckMoneyOrMithrilEnough"); }
void ShopItemContainter::SetOwned() { Unbuilt("ShopItemContainter::SetOwned"); }
void ShopItemContainter::SetCentered(bool) { Unbuilt("ShopItemContainter::SetCentered"); }
auto ShopItemContainter::NeedShowPVPUnlockTip() const -> bool { return Unbuilt<bool>("ShopItemContainter::NeedShowPVPUnlockTip"); }
void ShopItemContainter::SetCost(const Equipment::Cost&) { Unbuilt("ShopItemContainter::SetCost"); }
void ShopItemContainter::SetEquipState(int, const LevelID&, int) { Unbuilt("ShopItemContainter::SetEquipState"); }
void ShopItemContainter::SetSuitStateSprite(const Armor&) { Unbuilt("ShopItemContainter::SetSuitStateSprite"); }
void ItemFiltersScript::Describe(Fields&) { Unbuilt("ItemFiltersScript::Describe"); }
void ItemFiltersScript::Mark(int, const std::string&, bool) { Unbuilt("ItemFiltersScript::Mark"); }
void ShopUIScript::Describe(Fields&) { Unbuilt("ShopUIScript::Describe"); }
void ShopUIScript::Start() { Unbuilt("ShopUIScript::Start"); }
void ShopUIScript::Update() { Unbuilt("ShopUIScript::Update"); }
void ShopUIScript::ChangePage(int) { Unbuilt("ShopUIScript::ChangePage"); }
// Without a co_await in its body this is a plain function that returns a Task, so Unbuilt is
// reached at the call itself and not a frame later.
auto ShopUIScript::ChangeToExpItemPage() -> Task { return Unbuilt<Task>("ShopUIScript::ChangeToExpItemPage"); }
void ShopUIScript::RefreshLockIcon() { Unbuilt("ShopUIScript::RefreshLockIcon"); }
void ShopUIScript::ReturnToShopPreview() { Unbuilt("ShopUIScript::ReturnToShopPreview"); }
void ShopUIScript::PurchaseEquip() { Unbuilt("ShopUIScript::PurchaseEquip"); }
void ShopUIScript::OnButtonClick(Ref<Object>) { Unbuilt("ShopUIScript::OnButtonClick"); }
// Reached through UIMsgListener: TryPay and LockMsg hand the shop itself to the message box.
void ShopUIScript::OnMsgButtonClick(UIMsg&, UIMsg::UIMsgButton) { Unbuilt("ShopUIScript::OnMsgButtonClick"); }
void ShopUIScript::ShowPage(CustomizeItemType) { Unbuilt("ShopUIScript::ShowPage"); }
void ShopUIScript::ShowExpItems() { Unbuilt("ShopUIScript::ShowExpItems"); }
void ShopUIScript::MarkButtons() { Unbuilt("ShopUIScript::MarkButtons"); }
void ShopUIScript::FilterWeapons(PlayerDamageType) { Unbuilt("ShopUIScript::FilterWeapons"); }
// An index of -1 is a valid argument and stands for no line.
void ShopUIScript::StartPageEffectLine(int) { Unbuilt("ShopUIScript::StartPageEffectLine"); }
void ShopUIScript::PurchaseArmor() { Unbuilt("ShopUIScript::PurchaseArmor"); }
void ShopUIScript::PurchaseWeapon() { Unbuilt("ShopUIScript::PurchaseWeapon"); }
void ShopUIScript::BuyWeapon(Weapon&) { Unbuilt("ShopUIScript::BuyWeapon"); }
void ShopUIScript::EquipWeapon(const Weapon&) { Unbuilt("ShopUIScript::EquipWeapon"); }
void ShopUIScript::PurchaseItem() { Unbuilt("ShopUIScript::PurchaseItem"); }
// The purchase methods grant goods on true alone, so true must mean that the cost has been taken.
auto ShopUIScript::TryPay(const Equipment::Cost&) -> bool { return Unbuilt<bool>("ShopUIScript::TryPay"); }
// Each of the three purchase paths ends with this, after the goods are granted or put on; a
// refusal returns before it.
void ShopUIScript::ShowOff() { Unbuilt("ShopUIScript::ShowOff"); }
void ShopUIScript::LockMsg(const LevelID&) { Unbuilt("ShopUIScript::LockMsg"); }

}  // namespace zy
