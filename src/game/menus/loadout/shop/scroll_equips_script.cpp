/*
 * Fills a row of goods for the shop page asked for, scales its entries by their distance from the
 * middle, and treats the nearest one as the player's choice. While the row moves, Update looks for
 * a new nearest entry and ChangeCenter passes its EquipID to ShopUI, the description and the
 * showroom's figures. When the row comes to rest, DragFinished settles the choice, dresses the
 * soldier in it and stops the per-frame work until SetNeedUpdate. LastCenterChildID is a position
 * in mEntries, whereas m_equipSel and ShopUI hold the EquipID found there.
 */
#include "game/menus/loadout/shop/scroll_equips_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/customize_player_status.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/shop/shop_description_script.h"
#include "game/menus/loadout/shop/shop_item_containter.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/profile/user_state.h"
#include "game/shop/shop_item_manager.h"
#include "game/skills/armor.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr gui::CarouselCurve ENTRY_SCALE{1, 1.3f, 1.9f};
constexpr int BOW_SWORD_ID = 14;

// None in the online lobby, and once the player has turned to another page of the hub.
Ref<InterMissionScript> Showroom() {
    const Ref<InterMissionScript> hub = InterMissionScript::GetInstance();
    return hub && hub->CurrentPage == InterMissionPageType::Shop ? hub : nullptr;
}

// NORMAL stands for no filter. The weapon with BOW_SWORD_ID passes under MELEE whatever its own
// damage type is, and still passes under that type too.
bool PassesFilter(const Weapon& weapon, PlayerDamageType filter) {
    return filter == PlayerDamageType::NORMAL || weapon.GetDamageType() == filter ||
           (filter == PlayerDamageType::MELEE && weapon.GetGunID() == BOW_SWORD_ID);
}

}  // namespace

ZY_COMPONENT(ScrollEquipsScript);

void ScrollEquipsScript::Describe(Fields& f) {
    f("ShopUI", ShopUI).Required();
    f("EquipTemplate", EquipTemplate).Required();
    f("Weapon_ItemTemplate", Weapon_ItemTemplate).Required();
    f("PointLeft", PointLeft).Required();
    f("PointLeftMiddle", PointLeftMiddle).Required();
    f("PointMiddle", PointMiddle).Required();
    f("PointRightMiddle", PointRightMiddle).Required();
    f("PointRight", PointRight).Required();
    f("StartPosition", StartPosition);
    f("ItemSpace", ItemSpace);
}

void ScrollEquipsScript::OnCreate() { ResetAvatar(Equipment::WornOutfit()); }

void ScrollEquipsScript::Start() {
    RefreshAvatar();
    Owner().GetComponent<gui::CenterOnChild>()->onFinished.Add(*this, &ScrollEquipsScript::DragFinished);
    Owner().GetComponent<gui::DragPanel>()->onMoveStarted.Add(*this, [this] {
        ShopUI->Description->ClearEffectLine();
        SetNeedUpdate();
    });
}

// A tie with the front goes before it, a tie further on goes behind its equals: in a list of 2, 5,
// 5 a new 2 becomes the first and a new 5 the last.
void ScrollEquipsScript::SortWeaponByDisplayOrder(Weapon& weapon, std::vector<Ref<Weapon>>& list) {
    const bool goesFirst = list.empty() || weapon.DisplayOrder <= list.front()->DisplayOrder;
    const auto isLater = [&](const Ref<Weapon>& other) { return other->DisplayOrder > weapon.DisplayOrder; };
    list.insert(goesFirst ? list.begin() : std::find_if(list.begin(), list.end(), isLater), weapon);
}

std::vector<Ref<Weapon>> ScrollEquipsScript::WeaponsInDisplayOrder() {
    std::vector<Ref<Weapon>> weapons;
    for (const auto& [id, weapon] : Profile().GetWeapons()) SortWeaponByDisplayOrder(*weapon, weapons);
    return weapons;
}

// The shift is added to where the model already stands, so a second call on the same model moves
// it twice; the half turn of suit parts is absolute. A tag outside the table leaves the model
// untouched.
void ScrollEquipsScript::SetEquipPositionRotationInShop(Object& model, CustomizeItemType tag) {
    constexpr std::array<Vector3, OUTFIT_SIZE> SHIFTS{
        {{0, -135, 0}, {0, -82, 0}, {0, -60, 0}, {0, -27, 0}, {0, 16, -20}, {0, -10, 0}}};
    if (!HasIndex(SHIFTS, static_cast<int>(tag))) return;
    model.SetLocalPosition(model.LocalPosition() + At(SHIFTS, tag));
    if (IsSuitPart(tag)) model.SetLocalEulerAngles({0, 180, 0});
}

// ShopUI->CurrentEquipTag must already equal `tag`, because OnEquipSelected stores the choice
// under ShopUI's tag, not under this one.
void ScrollEquipsScript::ShowEquips(int tag, int firstItemRow) {
    const auto type = static_cast<CustomizeItemType>(tag);
    // On the weapon page the filter may yet put another weapon in the middle, so dressing is left
    // to DragFinished.
    if (type != CustomizeItemType::Weapon) RefreshAvatar();
    // Forgotten together with the entries it points into; otherwise ChangeCenter would use the old
    // page's index on the new list.
    LastCenterChildID = -1;
    mEntries.clear();
    gui::DestroyChildren(Owner());
    Owner().GetComponent<gui::DragPanel>()->ResetPosition();
    SetNeedUpdate();

    if (IsArmorPart(type)) ListArmor(type);
    if (type == CustomizeItemType::Weapon) ListWeapons();
    if (type == CustomizeItemType::Item) ListItems();
    if (mEntries.empty()) return;

    const int selectedId = type == CustomizeItemType::Item ? firstItemRow : At(m_equipSel, tag);
    // Stays at the first entry when the remembered goods are not listed, as when the filter drops
    // the remembered weapon.
    int selected = 0;
    for (int index = 0; index < Count(mEntries); index++) {
        if (mEntries[index]->EquipID == selectedId) selected = index;
    }
    for (int index = 0; index < Count(mEntries); index++) {
        // The selected entry lands on StartPosition and the others spread to both sides. With the
        // default 204 and 102, and entry 2 selected, entry 0 gets x = 204 - 204 = 0 and entry 3
        // gets 306.
        const auto offset = static_cast<float>((index - selected) * ItemSpace);
        mEntries[index]->Owner().SetLocalPosition(StartPosition + Vector3::RIGHT * offset);
    }
    // Coming to rest there dresses the soldier, whose weapon a filter may have left out.
    Owner().GetComponent<gui::CenterOnChild>()->CenterOn(mEntries[selected]->Owner());
    // Called for the scales alone; the choice is `selected`, wherever the panel stands at this
    // moment.
    ArrangeEntries();
    ChangeCenter(selected);
}

// The result refers to the component, not to a slot of mEntries, so it stays valid as the vector
// grows. Callers then set the price, which depends on the kind of goods.
ShopItemContainter& ScrollEquipsScript::AddEntry(const Object& sample, int id, const std::string& icon) {
    const Ref<Object> cell = gui::AddCell(sample, Owner());
    cell->SetName("Goods" + std::to_string(id));
    ShopItemContainter& entry = *mEntries.emplace_back(cell->GetComponent<ShopItemContainter>());
    entry.EquipID = id;
    entry.SetIcon(icon);
    return entry;
}

void ScrollEquipsScript::ListArmor(CustomizeItemType part) {
    for (const std::shared_ptr<Armor>& piece : At(Profile().GetArmor(), part)) {
        AddEntry(*EquipTemplate, piece->GetArmorID(), Equipment::IconName(part, piece->GetArmorID())).SetPrice(*piece);
    }
}

void ScrollEquipsScript::ListWeapons() {
    for (const Ref<Weapon>& weapon : WeaponsInDisplayOrder()) {
        if (!PassesFilter(*weapon, ShopUI->ShowWeaponType())) continue;
        const int id = weapon->GetGunID();
        AddEntry(*Weapon_ItemTemplate, id, Equipment::IconName(CustomizeItemType::Weapon, id)).SetPrice(*weapon);
    }
}

void ScrollEquipsScript::ListItems() {
    // A consumable's EquipID is its row in the shop's list, not an item id: the description looks
    // the pack up by that row.
    for (int row = 0; const ShopItem& pack : ShopItemManager::GetInstance().GetShopItemList()) {
        AddEntry(*Weapon_ItemTemplate, row++, pack.GetIconName()).SetPrice(pack);
    }
}

void ScrollEquipsScript::Step(int entries) {
    Owner().GetComponent<gui::DragPanel>()->Scroll(static_cast<float>(entries));
}

void ScrollEquipsScript::Update() {
    if (!needUpdate || mEntries.empty()) return;
    const int nearest = ArrangeEntries();
    // Limits how often the choice changes while the row moves fast. A change held back here is not
    // lost, for the next frame compares again and DragFinished ignores the interval.
    if (nearest == LastCenterChildID || Time::Now() - LastUpdateDepthTime < UpdateDepthTime) return;
    Equipment::PlayMenuSound(AudioName::MENU_BOTTON_DRAG);
    ChangeCenter(nearest);
}

// Sets the scales and finds the nearest entry in one pass, without changing the choice. An empty
// list gives 0, which is no valid index, so callers check for entries first.
int ScrollEquipsScript::ArrangeEntries() {
    // Read each time, since the page slides and the window may change.
    const auto markers =
        gui::CarouselMarkers::At(*PointLeft, *PointLeftMiddle, *PointMiddle, *PointRightMiddle, *PointRight);
    const float middle = PointMiddle->Position().x;
    int nearest = 0;
    float shortest = INFINITE;
    for (int index = 0; index < Count(mEntries); index++) {
        Object& cell = mEntries[index]->Owner();
        const float x = cell.Position().x;
        cell.SetLocalScale(Vector3::ONE * markers.ValueAt(x, ENTRY_SCALE));
        // On equal distances the later entry wins: with entries 1 and 2 both 51 away from the
        // middle, 2 is returned.
        if (std::abs(x - middle) > shortest) continue;
        shortest = std::abs(x - middle);
        nearest = index;
    }
    return nearest;
}

// The old entry is released before its index is overwritten. `index` must lie within mEntries.
void ScrollEquipsScript::ChangeCenter(int index) {
    if (HasCenter()) mEntries[LastCenterChildID]->SetCentered(false);
    LastCenterChildID = index;
    LastUpdateDepthTime = Time::Now();
    mEntries[index]->SetCentered(true);
    OnEquipSelected(mEntries[index]->EquipID);
}

void ScrollEquipsScript::OnEquipSelected(int equipID) {
    // Set before UpdateDescription, which reads the goods to describe from ShopUI.
    ShopUI->CurrentEquipID = equipID;
    At(m_equipSel, ShopUI->CurrentEquipTag) = ToShort(equipID);
    ShopUI->Description->UpdateDescription();
    // Only the figures follow during the movement; the soldier's model waits for DragFinished.
    if (const auto hub = Showroom()) hub->StatusObj->SetStatus(Equipment::WornOutfit(), m_equipSel);
}

void ScrollEquipsScript::DragFinished() {
    if (mEntries.empty()) return;
    // Catches a change that the interval in Update held back, so that the soldier is dressed in
    // what really lies in the middle.
    if (const int nearest = ArrangeEntries(); nearest != LastCenterChildID) ChangeCenter(nearest);
    if (const auto hub = Showroom(); hub && !hub->IsShowing(m_equipSel)) {
        hub->ChangeAvatar(m_equipSel, ShopUI->CurrentType() == CustomizeItemType::Weapon);
    }
    ShopUI->Description->UpdateEffectLine();
    needUpdate = false;
}

void ScrollEquipsScript::RefreshAllGoods() {
    for (const Ref<ShopItemContainter>& entry : mEntries) entry->CheckMoneyOrMithrilEnough();
}

void ScrollEquipsScript::BuyOver() {
    if (HasCenter()) mEntries[LastCenterChildID]->SetOwned();
}

void ScrollEquipsScript::RefreshAvatar() {
    if (const auto hub = Showroom(); hub && !hub->IsShowing(m_equipSel)) hub->ChangeAvatar(m_equipSel, true);
}

// Copies the worn slots alone, since m_equipSel is one entry longer: its last one, the row of
// consumables, keeps its value, and a plain assignment would take over the length of `outfit`.
// `outfit` must hold at least OUTFIT_SIZE entries.
void ScrollEquipsScript::ResetAvatar(const Outfit& outfit) {
    std::copy_n(outfit.begin(), OUTFIT_SIZE, m_equipSel.begin());
}

}  // namespace zy
