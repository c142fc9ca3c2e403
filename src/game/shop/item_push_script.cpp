/*
 * Offers up to three items before a mission, chosen by what the battle slots lack, and sells or
 * equips them. Start makes a cell for each id from GetNeedItemList; the cell finds its pack in the
 * shop's list, and a click pays if there is room for more, adds to the stock and puts a potion
 * into a slot. The cells reach their screen through ItemPushScript::mInstance, which Start sets
 * before it makes them. Each purchase changes the money that is left, so the screen then renews
 * the revive notes of all its cells.
 */
#include "game/shop/item_push_script.h"

#include <algorithm>
#include <array>
#include <functional>

#include "base/random.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/input/bindings.h"
#include "engine/input/input.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/last_word.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/net/profile_requests.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/shop/shop_item_manager.h"
#include "game/shop/store_support.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::PlayMenuSound;
using Equipment::Profile;

constexpr int LAST_FLASK = 3;
// Item 5 counts as a healing potion when he carries it, but the offer begins at 6.
constexpr int FIRST_HP_POTION = 5, SMALLEST_HP_POTION = 6, LAST_HP_POTION = 9;
constexpr int FIRST_SPECIAL_POTION = 18, LAST_SPECIAL_POTION = 26;
// The hit points from which each next larger potion is offered.
constexpr std::array ItemHPList{2500.0f, 5000.0f, 15000.0f};

Equipment::Cost CostOf(const ShopItem& pack) { return Equipment::Cost::Of(pack.mGold, pack.mMithril); }

void EquipPotion(const Item& item, bool replacesUsedUp) {
    // An item that already has a slot is left there, and a flask gets none. The search runs from
    // the last slot to the first: with 7, 0, 0 the third slot is filled. If no slot fits, nothing
    // changes. Zero is tested first, so no item is looked up for an empty slot.
    const std::vector<int16_t>& slots = Profile().GetBattleItemIDs();
    if (item.GetItemType() != Item::ItemType::Potion || Contains(slots, item.GetItemID())) return;
    for (int slot = Count(slots) - 1; slot >= 0; slot--) {
        if (slots[slot] == 0 || (replacesUsedUp && Profile().GetItemById(slots[slot])->GetCount() == 0)) {
            return Profile().SetBattleItemID(slot, item.GetItemID());
        }
    }
}

// The key that uses the item in battle, where there is a keyboard: its slot's. None for an item in no slot.
std::string BattleKeyOf(int itemId) {
    if (Input::IsTouchPlatform()) return {};
    const std::vector<int16_t>& slots = Profile().GetBattleItemIDs();
    const auto slot = std::find(slots.begin(), slots.end(), itemId);
    if (slot == slots.end()) return {};
    // Slots count from 0 and the bindings' names from 1, so the third slot is "Item3".
    const std::string name = "Item" + std::to_string(slot - slots.begin() + 1);
    for (const Binding& binding : Bindings()) {
        if (binding.name == name && !binding.keys.empty()) return ToUpper(binding.keys.front());
    }
    return {};
}

// The shop names a flask's pack with its size, "Flask: Gold (x5)"; the offer shows its amount beside the icon.
std::string NameWithoutPackSize(const std::string& name) {
    // Searching from the end cuts only the last bracket, and a translated name without one stays
    // whole.
    const size_t size = name.rfind(" (x");
    return size != std::string::npos && name.back() == ')' ? name.substr(0, size) : name;
}

}  // namespace

ZY_COMPONENT(ItemGoodsScript);
ZY_COMPONENT(ItemPushScript);

void ItemGoodsScript::Describe(Fields& f) {
    f("GoodsIcon", GoodsIcon)("GoodsAmountLabel", GoodsAmountLabel)("DecriptionLabel", DecriptionLabel);
    f("BuyButton", BuyButton)("GoodsCurrencyIcon", GoodsCurrencyIcon)("GoodsPriceLabel", GoodsPriceLabel);
    f("GoodsNameLabel", GoodsNameLabel)("ReviveNote", ReviveNote)("OwnedNote", OwnedNote);
}

const ShopItem& ItemGoodsScript::Pack() const {
    // The same index counts purchases in Buy. The lookup is checked, so an index past the list
    // throws.
    return ShopItemManager::GetInstance().GetShopItemList().at(mShopItemId);
}

bool ItemGoodsScript::HasRoom() const {
    // The stock after a purchase must stay below the limit, not reach it: were the limit 100, a
    // pack of 3 would fit on 96 but not on 97.
    return Profile().GetItemById(mItemId)->GetCount() + Pack().mCount < Global::ITEM_MAX_COUNT;
}

void ItemGoodsScript::Init(int itemId) {
    mItemId = itemId;
    // The first pack with the item wins. If none has it, the search ends in the exception from
    // Pack, so each id that GetNeedItemList can give needs a pack.
    mShopItemId = 0;
    while (Pack().mItemID != itemId) mShopItemId++;
    const Equipment::Cost cost = CostOf(Pack());
    GoodsIcon->SetSpriteName(Pack().GetIconName());
    GoodsAmountLabel->SetText("x" + std::to_string(Pack().mCount));
    if (GoodsNameLabel) GoodsNameLabel->SetText(NameWithoutPackSize(Localize(Pack().GetName())));
    DecriptionLabel->SetText(Pack().GetDescription());
    // Measured once and kept, so that a later call starts from the original width and not from an
    // adjusted one.
    if (mDescriptionWidth == 0) mDescriptionWidth = DecriptionLabel->Width();
    KeepTheLastWordInCompany(*DecriptionLabel, mDescriptionWidth);
    GoodsCurrencyIcon->SetSpriteName(cost.isGold ? "dollar1" : "mithril1");
    // Without room there is nothing to sell, so the button offers to equip what he has, and
    // OnButtonClicked then skips the payment.
    HasRoom() ? GoodsPriceLabel->SetText(GroupedText(cost.amount)) : GoodsPriceLabel->SetKey("LOC_BUTTON_EQUIP");
    mTaken = false;
    ShowReviveNote();
    ShowOwnedNote();
    gui::BindClick(*this, &ItemGoodsScript::OnButtonClicked, {BuyButton});
}

// A flask he has goes into each battle by itself, one a battle: what he buys of it here only adds to his stock.
void ItemGoodsScript::ShowOwnedNote() {
    if (!OwnedNote) return;
    const Item& item = *Profile().GetItemById(mItemId);
    OwnedNote->Owner().SetActive(item.GetCount() > 0);
    if (item.GetCount() <= 0) return;
    const LocalizationManager& words = LocalizationManager::GetInstance();
    if (item.GetItemType() == Item::ItemType::Flask) {
        return OwnedNote->SetText(words.GetString("LOC_OFFER_FLASK_OWNED", item.GetCount()));
    }
    // With the key that uses it in battle: the bar shows the key's digit on the item and no count, and a player who
    // had just bought three read the "3" of the third slot's key as the three he had.
    const std::string key = BattleKeyOf(mItemId);
    OwnedNote->SetText(key.empty() ? words.GetString("LOC_OFFER_ITEM_OWNED", item.GetCount())
                                   : words.GetString("LOC_OFFER_ITEM_OWNED_KEY", item.GetCount(), key));
}

void ItemGoodsScript::ShowReviveNote() {
    if (!ReviveNote) return;
    // Once the item is taken, or when the click would cost nothing, there is no payment to warn
    // about.
    const std::string note = mTaken || !HasRoom() ? "" : Store::ReviveShortfallNote(CostOf(Pack()));
    ReviveNote->Owner().SetActive(!note.empty());
    if (note.empty()) return;
    ReviveNote->SetText(note);
    if (mNoteWidth == 0) mNoteWidth = ReviveNote->Width();
    KeepTheLastWordInCompany(*ReviveNote, mNoteWidth);
}

bool ItemGoodsScript::Buy() {
    const Equipment::Cost cost = CostOf(Pack());
    // Comes before any change, so a refusal leaves money, stock and counts as they were. The
    // screen is passed as the listener, and its OnMsgButtonClick handles the answer.
    if (!Store::CheckAffordable(cost, *ItemPushScript::mInstance)) return false;
    PlayMenuSound(AudioName::MENU_BOTTON_BUY);
    if (const auto hub = InterMissionScript::GetInstance()) hub->ConfirmEquipAnimation(false);
    cost.Pay();
    Profile().AnalysisManager->GetItemBuyNum().at(mShopItemId)++;
    // Only the currency that was paid with is sent.
    if (GameApp::GetInstance().IsConnectedToServer())
        cost.isGold ? Send(SyncCashRequest()) : Send(SyncMithrilRequest());
    Profile().GetItemById(mItemId)->AddCount(Pack().mCount);
    return true;
}

void ItemGoodsScript::OnButtonClicked() {
    // Kept from before the purchase, which can use up the room: with a limit of 100 and packs of
    // 3, a stock of 95 has room, but 98 afterwards has none. EquipPotion may replace a used-up
    // item only after a purchase; otherwise it takes just an empty slot.
    const bool buys = HasRoom();
    if (buys && !Buy()) return;
    EquipPotion(*Profile().GetItemById(mItemId), buys);
    ItemPushScript::mInstance->ShowEffect(Owner().LocalPosition().x);
    GoodsPriceLabel->SetKey("LOC_BUTTON_EQUIPED");
    GoodsCurrencyIcon->SetSpriteName("icon_check");
    gui::SetHitBoxEnabled(*BuyButton, false);
    // Set before the notes are renewed, since ShowReviveNote reads it. With the hit box off, a
    // cell can be used once.
    mTaken = true;
    ShowOwnedNote();
    ItemPushScript::mInstance->ShowReviveNotes();
}

int ItemPushScript::GetHPPotionPushID() {
    const PlayerSkill& skills = *Profile().playerSkill;
    // The rate is a fraction on top of the base: 4000 with a rate of 0.25 makes 5000. That reaches
    // two thresholds, so the potion is 6 + 2 = 8; below 2500 it is 6, and from 15000 on it is 9.
    const float hp = skills.GetSkill(SkillsType::HP_BOOTH) * (1 + skills.GetSkill(SkillsType::HP_UP_RATE));
    int id = SMALLEST_HP_POTION;
    for (const float threshold : ItemHPList) id += hp >= threshold ? 1 : 0;
    return id;
}

// The damage potions follow the healing ones, in the order of the damage types.
int ItemPushScript::GetDamagePotionPushID() {
    return LAST_HP_POTION + static_cast<int>(Profile().GetBattleWeapons().at(0)->GetDamageType());
}

namespace {

// A slot whose item is used up is empty: it takes the offer's purchase, and the soldier has none of that item to use.
bool CarriesAny(const std::function<bool(int)>& isWanted) {
    const std::vector<int16_t>& slots = Profile().GetBattleItemIDs();
    return std::any_of(slots.begin(), slots.end(), [&](int id) {
        // An empty slot's id may have no item, hence the null test before the count.
        const Ref<Item> item = Profile().GetItemById(id);
        return isWanted(id) && item && item->GetCount() > 0;
    });
}

}  // namespace

bool ItemPushScript::IsThereHPPotion() {
    return CarriesAny([](int id) { return id >= FIRST_HP_POTION && id <= LAST_HP_POTION; });
}

bool ItemPushScript::IsThereDamagePotion() {
    const int damage = GetDamagePotionPushID();
    return CarriesAny([damage](int id) { return id == damage; });
}

// The fewer null items, the more flasks: none for three, one for two and two for one. Any other
// count offers nothing.
std::vector<int> ItemPushScript::GetNeedItemList() {
    const int healing = GetHPPotionPushID();
    const int damage = GetDamagePotionPushID();
    // The upper bound is exclusive, so the + 1 lets the last potion be drawn too.
    const int special = Random::Range(FIRST_SPECIAL_POTION, LAST_SPECIAL_POTION + 1);
    switch (Profile().GetNullItemNum()) {
        case 3: return {damage, healing, special};
        case 2: {
            const int flask = Random::Range(1, LAST_FLASK + 1);
            if (IsThereHPPotion()) return {special, damage, flask};
            // If he carries the damage potion already, a special one takes its place, so the offer
            // does not repeat it.
            return {IsThereDamagePotion() ? special : damage, healing, flask};
        }
        case 1: {
            const int missing = !IsThereHPPotion() ? healing : !IsThereDamagePotion() ? damage : special;
            // Healing comes first, then damage, then a special potion. The random flask is drawn
            // without the + 1, so it is 1 or 2 and cannot repeat the last flask, 3, beside it.
            return {Random::Range(1, LAST_FLASK), missing, LAST_FLASK};
        }
        default: return {};
    }
}

void ItemPushScript::Describe(Fields& f) {
    f("ItemGrid", ItemGrid)("GoodsTemplate", GoodsTemplate)("ExitBtn", ExitBtn)("GoBtn", GoBtn)("GlowEffect",
                                                                                                GlowEffect);
}

void ItemPushScript::Start() {
    mInstance = *this;
    for (const int itemId : GetNeedItemList()) {
        const Ref<Object> cell = gui::AddCell(*GoodsTemplate, ItemGrid->Owner());
        cell->SetName("Item" + std::to_string(itemId));
        cell->GetComponent<ItemGoodsScript>()->Init(itemId);
    }
    ItemGrid->Reposition();
    gui::BindClick(*this, &ItemPushScript::OnButtonClicked, {ExitBtn, GoBtn});
}

void ItemPushScript::OnButtonClicked(Ref<Object> button) {
    if (button == ExitBtn) PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
    // Both buttons close the offer; this one also confirms the mission, if its selection screen
    // exists.
    if (button == GoBtn && MissionSelectUIScript::m_Instance) MissionSelectUIScript::m_Instance->OKClicked();
    Destroy(Owner());
}

void ItemPushScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // The message about too little money is tried first; when that one is answered, nothing more
    // is done here.
    if (Store::AnswerNotEnough(whichMsg, buttonId) || buttonId != UIMsg::UIMsgButton::Ok) return;
    UIMsgBox::GetInstance()->CloseMessage();
    PlayMenuSound(AudioName::MENU_BOTTON_OK);
}

void ItemPushScript::ShowReviveNotes() {
    for (const Ref<ItemGoodsScript>& cell : Owner().GetComponentsInChildren<ItemGoodsScript>()) cell->ShowReviveNote();
}

void ItemPushScript::ShowEffect(float x) {
    GlowEffect->SetLocalPosition({x, GlowEffect->LocalPosition().y, 0});
    // It may still be active from an earlier purchase, so activating it is not enough and the fade
    // is replayed.
    GlowEffect->SetActive(true);
    GlowEffect->GetComponent<gui::TweenAlpha>()->Replay();
}

}  // namespace zy
