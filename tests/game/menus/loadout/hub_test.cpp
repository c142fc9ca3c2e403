#include <gtest/gtest.h>

#include "base/enum_names.h"
#include "base/text.h"
#include "drive/script.h"
#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/host/settings.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/companions/zy_void.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/fx/tutorial_manager.h"
#include "game/fx/tutorial_script.h"
#include "game/menus/loadout/customize_player_status.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/shop/scroll_equips_script.h"
#include "game/menus/loadout/shop/shop_description_script.h"
#include "game/menus/loadout/shop/shop_item_containter.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/menus/loadout/suit_state_script.h"
#include "game/menus/loadout/unlock_list_page_script.h"
#include "game/menus/loadout/weapon_armor_status_script.h"
#include "game/profile/user_state.h"
#include "game/shop/shop_item_manager.h"
#include "game/skills/armor.h"
#include "game/skills/armor_set.h"
#include "game/skills/item.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/shotguns.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"
#include "gui/inspection.h"
#include "gui/text/text_layout.h"
#include "support/screen_size.h"
#include "support/widget_rects.h"

namespace zy {
namespace {

using Equipment::Profile;
using Ids = std::vector<int16_t>;
using PlayerStatus = CustomizePlayerStatus::PlayerStatus;

constexpr int SHOTGUN = 2;
constexpr int LAUNCHER = 3;
constexpr int BOW_SWORD = 14;

InterMissionScript& Hub() { return *InterMissionScript::GetInstance(); }
AvatarColorData& Paint(int part) { return Profile().GetCurrentCustomize().mAvatarColorArray[part]; }
int ShownEvent() { return UIMsgBox::GetInstance()->GetCurrentMessageEventID(); }
void Play(const std::string& lines) { Script::Run(lines); }

// The hub with an empty mission page, which has tests of its own.
void OpenHub(int cash = 0) {
    Resources::Define(R"(<Resources><Template path="UI/Menu/MissionUI/Prefab/MissionSelectUI"/></Resources>)");
    Play("hub");
    Profile().SetCash(cash);
}

void Open(const std::string& tab) { Play("tap " + tab + "\nwait 0.8"); }

void Own(const Ids& guns) {
    for (int slot = 0; slot < Count(guns); slot++) {
        if (guns[slot] != 0) Profile().GetWeaponById(guns[slot])->SetLevel(1);
        Profile().SetBattleWeaponID(slot, guns[slot]);
    }
}

void CenterGoods(int id) {
    for (int step = 0; step < 40 && Hub().ShopUI->CurrentEquipID != id; step++) Play("tap Next\nwait 0.3");
    Play("wait 0.6");
    ASSERT_EQ(Hub().ShopUI->CurrentEquipID, id);
}

TEST(Shop, SellsAtTheExactPriceAndRefusesOneShort) {
    OpenHub();
    const Weapon& gun = *Profile().GetWeaponById(SHOTGUN);
    const int price = gun.Price();
    Profile().SetCash(price - 1);
    Open("ShopButton");
    CenterGoods(SHOTGUN);
    Play("tap Buy");
    EXPECT_EQ(ShownEvent(), UIMsgBox::EVENT_GOLD_NOT_ENOUGH);
    EXPECT_EQ(Profile().GetCash(), price - 1);
    EXPECT_EQ(gun.Level(), Global::EQUIP_STATE_UNLOCKED);

    Profile().SetCash(price);
    Play("wait 0.3\ntap MsgCancel\nwait 0.3\ntap Buy");
    EXPECT_EQ(Profile().GetCash(), 0);
    EXPECT_EQ(gun.Level(), 1);
    EXPECT_EQ(Profile().GetBattleWeaponIDs(), (Ids{SHOTGUN, 1, 0}));
}

// A lost battle asked whether better armour would help; the shop it leads to shows armour, and only that once.
TEST(Shop, OpensOnTheArmourThatALostBattleSpokeOf) {
    OpenHub();
    ShopUIScript::IsGoingToArmorPage = true;
    Open("ShopButton");
    EXPECT_EQ(Hub().ShopUI->CurrentType(), CustomizeItemType::Head);
    EXPECT_TRUE(Scene::Find("ArmorFilters")->ActiveInHierarchy());
    EXPECT_FALSE(ShopUIScript::IsGoingToArmorPage);

    OpenHub();
    Open("ShopButton");
    EXPECT_EQ(Hub().ShopUI->CurrentType(), CustomizeItemType::Weapon);
}

// Its Buy asks instead whether to unlock everything, and names what that costs. It reads "Buy" as for any goods on
// sale, but played by hand its bright button under goods that the campaign had not yet opened read as an offer to sell
// them: it is drawn dim and still, as the map's Deploy of a locked level is, and bright again for goods on sale.
TEST(Shop, NeverSellsLockedGoods) {
    OpenHub(Global::MAX_CASH);
    Open("ShopButton");
    const Object& buy = *Scene::Find("Buy");
    const auto drawn = [&] { return buy.GetComponent<gui::Sprite>()->SpriteName(); };
    CenterGoods(SHOTGUN);
    EXPECT_EQ(drawn(), "button_primary");
    CenterGoods(4);
    EXPECT_EQ(Hub().ShopUI->BuyEquip_Label->Text(), Localize("LOC_BUTTON_BUY"));
    EXPECT_EQ(drawn(), "button_disabled");
    Play("tap Buy");
    EXPECT_EQ(ShownEvent(), UIMsgBox::EVENT_BUY_UNLOCK_IAP);
    EXPECT_TRUE(HasText(Script::KeyValue("message"), "Unlock pack costs $2.99.")) << Script::KeyValue("message");
    EXPECT_EQ(Profile().GetWeaponById(4)->Level(), Global::EQUIP_STATE_LOCKED);
    EXPECT_EQ(Profile().GetCash(), Global::MAX_CASH);
}

TEST(Shop, EquippingACarriedWeaponSwapsItIntoTheFirstSlot) {
    OpenHub();
    Own({1, LAUNCHER, SHOTGUN});
    Open("ShopButton");
    CenterGoods(SHOTGUN);
    Play("tap Buy");
    EXPECT_EQ(Profile().GetBattleWeaponIDs(), (Ids{SHOTGUN, LAUNCHER, 1}));
    EXPECT_EQ(Hub().ShownWeapon()->GetGunID(), SHOTGUN);
}

// On the armour page the box that names the set opens under its marks, over the card on the right: clear of the
// carousel's arrows, which it had lain over, and of the card in the middle, whose lock words and price it had covered,
// at every size of the screen.
TEST(Shop, TheSetsBoxOpensClearOfTheCarouselsArrowsAndItsMiddleCard) {
    const std::pair ownSize{Screen::Width(), Screen::Height()};
    OpenHub();
    Open("ShopButton");
    Open("ArmorTab");
    Open("SuitState");
    const Object& box = *Hub().ShopUI->SuitState->Owner().FindDescendant("Detail");
    ASSERT_TRUE(box.ActiveInHierarchy());
    const auto onScreen = [](const Object& object) {
        const gui::Widget& widget = *object.GetComponent<gui::Widget>();
        const Rect local = widget.LocalRect();
        const gui::Root& root = *gui::Root::Of(object);
        const Vector2 low = root.WorldToScreen(object.TransformPoint({local.x, local.y, 0}));
        const Vector2 high = root.WorldToScreen(object.TransformPoint({local.Right(), local.Top(), 0}));
        return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                    std::abs(high.y - low.y)};
    };
    for (const auto& [width, height] : {std::pair{960, 640}, {1280, 720}, {1024, 768}, {2400, 1080}}) {
        Screen::SetSize(width, height);
        Play("wait 0.3");
        const Rect window = onScreen(box.Child(0));
        for (const std::string arrow : {"Previous", "Next"}) {
            const Object& button = *Hub().ShopUI->Owner().FindDescendant(arrow);
            EXPECT_FALSE(window.Overlaps(onScreen(button))) << arrow << " at " << width << "x" << height;
        }
        const Object& middle = *Hub().ShopUI->Owner().FindDescendant("Goods" + std::to_string(Hub().ShopUI->CurrentEquipID));
        EXPECT_FALSE(window.Overlaps(onScreen(*middle.Find("Card")))) << "the middle card at " << width << "x" << height;
    }
    Screen::SetSize(ownSize.first, ownSize.second);
}

// The set's box on the armour page is narrow: every set's name and bonus, and every whole suit's, stands whole in it,
// in every language, the bonus no smaller than 14 points (it is set at 16).
TEST(Shop, EverySetsNameAndBonusFitTheSetsBox) {
    constexpr float SMALLEST_BONUS = 14;
    OpenHub();
    Open("ShopButton");
    Open("ArmorTab");
    const Object& box = *Hub().ShopUI->SuitState->Owner().FindDescendant("Detail");
    gui::Label& name = *box.Find<gui::Label>("Name");
    gui::Label& bonus = *box.Find<gui::Label>("Bonus");
    ArmorSet& sets = *Profile().mCurrentArmorSet;
    std::set<std::pair<std::string, std::string>> keys;
    constexpr uint8_t ELEMENTS = 4;
    for (int combination = 0; combination < ELEMENTS * ELEMENTS * ELEMENTS * ELEMENTS; combination++) {
        ArmorSet::Pieces elements{};
        for (int part = 0, rest = combination; part < 4; part++, rest /= ELEMENTS) {
            elements[part] = static_cast<uint8_t>(rest % ELEMENTS + 1);
        }
        keys.emplace(sets.GetName(elements, {1, 2, 3, 4}), sets.GetDescription(elements, {1, 2, 3, 4}));
    }
    for (const auto& part : Profile().GetArmor()) {
        for (const auto& piece : part) {
            const auto suit = static_cast<uint8_t>(piece->SuitId);
            keys.emplace(sets.GetName({}, {suit, suit, suit, suit}), sets.GetDescription({}, {suit, suit, suit, suit}));
        }
    }
    std::erase_if(keys, [](const auto& entry) { return entry.first.empty() || entry.second.empty(); });
    ASSERT_GT(keys.size(), 20u);
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        for (const auto& [nameKey, bonusKey] : keys) {
            name.SetText(Localize(nameKey));
            EXPECT_FALSE(name.Layout().cutOff) << nameKey << " in " << EnumName(language);
            EXPECT_EQ(name.Layout().lines.size(), 1u) << nameKey << " in " << EnumName(language);
            bonus.SetText(Localize(bonusKey));
            EXPECT_FALSE(bonus.Layout().cutOff) << bonusKey << " in " << EnumName(language);
            EXPECT_GE(bonus.Layout().fontSize, SMALLEST_BONUS)
                << bonusKey << " in " << EnumName(language) << " shrinks to " << bonus.Layout().fontSize;
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

TEST(Shop, SavesTheOfferedWeaponWithItsPayment) {
    OpenHub(50000);
    Profile().SetTrialWeaponBuyID(SHOTGUN);
    Profile().SetTrialWeaponTimeLimit(DateTime::Now() + TimeSpan::FromSeconds(600));
    Profile().SetTrialWeaponBuySeconds(Profile().GetTrialWeaponTimeLimit());
    const int price = Profile().GetWeaponById(SHOTGUN)->Price();
    ASSERT_LT(price, Profile().GetWeaponById(SHOTGUN)->price);
    Open("ShopButton");
    CenterGoods(SHOTGUN);
    Play("tap Buy");

    GameApp::GetInstance().Load();
    EXPECT_EQ(Profile().GetCash(), 50000 - price);
    EXPECT_EQ(Profile().GetWeaponById(SHOTGUN)->Level(), 1);
}

// The shop's goods of the Items page: the centred one's name, and the row of the first flask, the total damage x1.
std::string CentredGoodsName() {
    return Localize(At(ShopItemManager::GetInstance().GetShopItemList(), Hub().ShopUI->CurrentEquipID).mName);
}
constexpr int FLASK_ROW = 3;

// Come to buy medkits, a new player found them thirteen goods along the Items page, behind eleven flasks and a
// mithril shot: the page opens on them, the weakest first. Before the first boss another found his third heal, the
// Nanite Shot, and the damage flask only after paging past two medkits he could not pay for: the three heals a
// player on the first stages can fill his item slots with come first, then one flask of damage and one of
// resistance, then the dearer medkits. The offer of experience to one whose rank is too low for his goods opens the
// page on that flask still.
TEST(Shop, TheItemsPageOpensOnTheHealsAndFlasksOfTheFirstBattles) {
    OpenHub();
    Open("ShopButton");
    Open("ItemsTab");
    for (const std::string goods : {"Medkit I", "Medkit II", "Nanite Shot", "Flask: Total damage (x1)",
                                    "Flask: Total resistance (x1)", "Medkit III", "Medkit IV"}) {
        EXPECT_EQ(CentredGoodsName(), goods);
        Play("tap Next\nwait 0.6");
    }

    ShopUIScript::IsGoingToExpItemPage = true;
    OpenHub();
    Open("ShopButton");
    EXPECT_EQ(Hub().ShopUI->CurrentType(), CustomizeItemType::Item);
    EXPECT_EQ(CentredGoodsName(), "Flask: Experience (x1)");
}

// Bought in the shop, a medkit stayed out of the loadout: a new player had to find the slot, pick it and equip it
// before it went into his battle. A potion that no slot holds now goes into the first empty one, or else the first whose
// item has run out, and the panel says where; a flask needs no slot, and full slots stay as they are.
TEST(Shop, ABoughtPotionGoesIntoAnEmptyItemSlot) {
    OpenHub(100000);
    const auto centredRow = [] { return Hub().ShopUI->CurrentEquipID; };
    const auto itemOf = [](int row) { return At(ShopItemManager::GetInstance().GetShopItemList(), row).mItemID; };
    const auto isPotion = [&](int row) {
        return Profile().GetItemById(itemOf(row))->GetItemType() == Item::ItemType::Potion;
    };
    const auto slots = [] { return Ids(Profile().GetBattleItemIDs()); };
    Open("ShopButton");
    Open("ItemsTab");
    const gui::Label& slotHint = *Hub().ShopUI->Description->Owner().Find<gui::Label>("Item/SlotHint");
    const auto hint = [&] { return slotHint.Text(); };
    // The first four heals along the page, and the first flask.
    std::vector<int> heals;
    int flask = -1;
    for (int step = 0; step < 40 && (heals.size() < 4 || flask < 0); step++) {
        if (isPotion(centredRow()) && heals.size() < 4) heals.push_back(centredRow());
        if (!isPotion(centredRow()) && flask < 0) flask = centredRow();
        Play("tap Next\nwait 0.3");
    }
    ASSERT_EQ(heals.size(), 4u);
    ASSERT_GE(flask, 0);
    std::vector<int16_t> ids;
    for (const int row : heals) {
        ids.push_back(static_cast<int16_t>(itemOf(row)));
        Profile().GetItemById(ids.back())->SetCount(0);
    }
    Profile().GetItemById(ids[1])->SetCount(2);
    for (const auto& [slot, id] : std::vector<std::pair<int, int>>{{0, ids[1]}, {1, 0}, {2, 0}}) {
        Profile().SetBattleItemID(slot, id);
    }
    Open("ArmorTab");
    Open("ItemsTab");
    ASSERT_EQ(centredRow(), heals[0]);
    EXPECT_EQ(slotHint.Key(), "LOC_HUB_POTION_HINT");
    Play("tap Buy\nwait 0.2");
    EXPECT_EQ(slots(), Ids({ids[1], ids[0], 0}));
    EXPECT_TRUE(HasText(hint(), "In item slot 2")) << hint();
    Play("tap Buy\nwait 0.2");
    EXPECT_EQ(slots(), Ids({ids[1], ids[0], 0}));

    // The slot of a heal used up is taken before none: all three hold something.
    Profile().SetBattleItemID(2, ids[3]);
    Profile().GetItemById(ids[1])->SetCount(0);
    CenterGoods(heals[2]);
    Play("tap Buy\nwait 0.2");
    EXPECT_EQ(slots(), Ids({ids[2], ids[0], ids[3]}));
    CenterGoods(heals[3]);
    Play("tap Buy\nwait 0.2");
    EXPECT_EQ(slots(), Ids({ids[2], ids[0], ids[3]}));

    Open("ArmorTab");
    Open("ItemsTab");
    CenterGoods(flask);
    Play("tap Buy\nwait 0.2");
    EXPECT_EQ(slots(), Ids({ids[2], ids[0], ids[3]}));
}

TEST(Shop, SellsConsumablesAfterAReturnUpToTheLimit) {
    OpenHub(50000);
    Open("ShopButton");
    Open("CustomButton");
    Open("ShopButton");
    Open("ItemsTab");
    CenterGoods(FLASK_ROW);
    Item& flask = *Profile().GetItemById(1);
    flask.SetCount(97);
    Play("tap Buy\ntap Buy");
    EXPECT_EQ(flask.GetCount(), 98);
    EXPECT_EQ(Profile().GetCash(), 50000 - 1500);
}

// A new player has the 15 mithril of one revive. The shop's Nanite Shot x3 for 4 of them left him 11, and nothing said
// that a revive costs 15. A consumable's mithril price that leaves less says what it leaves; gold prices never do.
TEST(Shop, AMithrilConsumableSaysWhenItLeavesTooLittleForARevive) {
    constexpr int NANITE_ROW = 2, GOLD_ROW = FLASK_ROW;  // 4 mithril, 1,500 gold
    OpenHub(1000);
    Profile().SetMithril(19);
    Open("ShopButton");
    Open("ItemsTab");
    const gui::Label& note = *Hub().ShopUI->Description->Owner().Find<gui::Label>("Item/ReviveNote");
    ShopDescriptionScript& description = *Hub().ShopUI->Description;
    CenterGoods(NANITE_ROW);
    EXPECT_FALSE(note.Owner().ActiveInHierarchy()) << "15 left: the revive is still his";
    Play("tap Buy\nwait 0.3\nexpect mithril == 15");
    EXPECT_TRUE(note.Owner().ActiveInHierarchy());
    EXPECT_EQ(note.Text(), "Leaves 11 mithril: a revive costs 15.");
    Play("tidy\ntap Buy\nwait 0.3\nexpect mithril == 11");
    EXPECT_EQ(note.Text(), "Leaves 7 mithril: a revive costs 15.");
    Play("tap Buy\ntap Buy\nwait 0.3\nexpect mithril == 3");
    EXPECT_FALSE(note.Owner().ActiveInHierarchy()) << "he cannot pay it";
    Profile().SetMithril(15);
    CenterGoods(GOLD_ROW);
    EXPECT_FALSE(note.Owner().ActiveInHierarchy()) << "paid in gold";
    Play("tap Previous\nwait 0.9");
    ASSERT_EQ(Hub().ShopUI->CurrentEquipID, NANITE_ROW);
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        description.UpdateDescription();
        Play("wait 0.3\ntidy");
        EXPECT_TRUE(note.Owner().ActiveInHierarchy()) << EnumName(language);
        EXPECT_FALSE(note.Layout().cutOff) << EnumName(language) << ": " << note.Text();
        EXPECT_EQ(note.Layout().lines.size(), 1u) << EnumName(language) << ": " << note.Text();
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// A shop description set in its panel stands whole and no smaller than 16 points (the panel is set at 18).
void ExpectFitsReadably(gui::Label& description, const std::string& text, const std::string& what,
                        EUserLanguage language) {
    constexpr float SMALLEST_READABLE = 16;
    description.SetText(text);
    EXPECT_FALSE(description.Layout().cutOff) << what << " in " << EnumName(language);
    EXPECT_GE(description.Layout().fontSize, SMALLEST_READABLE)
        << what << " in " << EnumName(language) << " shrinks to " << description.Layout().fontSize;
}

// Every description the shop has, of the weapons, the armour pieces, the packs and the consumables, stands whole in
// its panel, in every language and at the smallest and the largest screens.
TEST(Shop, EveryDescriptionFitsItsPanelInEveryLanguageAndSize) {
    OpenHub();
    Open("ShopButton");
    Object& panel = Hub().ShopUI->Description->Owner();
    gui::Label& equipment = *panel.Find<gui::Label>("Equipment/Text");
    gui::Label& consumable = *panel.Find<gui::Label>("Item/Text");
    const LocalizationManager& texts = LocalizationManager::GetInstance();
    for (const auto& [width, height] : {std::pair{960, 640}, std::pair{1920, 1080}}) {
        Play("size " + std::to_string(width) + " " + std::to_string(height) + "\nwait 0.1");
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + " ";
        for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
            LocalizationManager::GetInstance().SetCurrentLanguage(language);
            for (const auto& [id, weapon] : Profile().GetWeapons()) {
                // The mouse's wording too, where it has one.
                for (const std::string& key : {weapon->Description, weapon->Description + "_KEYS"}) {
                    if (texts.HasString(key)) ExpectFitsReadably(equipment, Localize(key), screen + key, language);
                }
            }
            for (const auto& pieces : Profile().GetArmor()) {
                for (const auto& piece : pieces) {
                    if (piece->Description.empty()) continue;
                    ExpectFitsReadably(equipment, Localize(piece->Description), screen + piece->Description, language);
                }
            }
            for (const ShopItem& pack : ShopItemManager::GetInstance().GetShopItemList()) {
                if (pack.mItemID == 0) continue;
                ExpectFitsReadably(consumable, pack.GetDescription(), screen + pack.mDescription, language);
            }
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
    Play("size 960 640");
}

// The shop's armour page opened: its description's panel, the note there of a suit that a piece would break, and the
// suit he wears.
struct ArmorDescription {
    ShopDescriptionScript& panel;
    const gui::Label& hint;
    int worn;
};

ArmorDescription OpenArmorDescription() {
    OpenHub();
    Open("ShopButton");
    Open("ArmorTab");
    ShopDescriptionScript& panel = *Hub().ShopUI->Description;
    return {panel, *panel.Owner().Find<gui::Label>("Equipment/SuitHint"),
            At(Profile().mCurrentArmorSet->GetSuitIds(), 0)};
}

// A piece of another suit, tried on over the whole suit he wears, says in gold what it breaks and what its own whole
// suit gives him: that note stands whole below the description, at no less than 15 points, in every language.
TEST(Shop, TheNoteOfABrokenSuitStandsWholeBelowTheDescription) {
    const auto [panel, hint, worn] = OpenArmorDescription();
    const gui::Label& description = *panel.Owner().Find<gui::Label>("Equipment/Text");
    for (const auto& piece : At(Profile().GetArmor(), 0)) {
        if (piece->SuitId == 0 || piece->SuitId == worn) continue;
        CenterGoods(piece->GetArmorID());
        for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
            LocalizationManager::GetInstance().SetCurrentLanguage(language);
            panel.UpdateDescription();
            const std::string what = EnumName(language) + " " + piece->Name() + ": " + hint.Text();
            ASSERT_TRUE(hint.Owner().ActiveInHierarchy()) << what;
            EXPECT_FALSE(hint.Layout().cutOff) << what;
            EXPECT_GE(hint.Layout().fontSize, 15) << what;
            // The description's last line stands above the note's first.
            EXPECT_GE(description.Owner().LocalPosition().y + description.TextRect().y,
                      hint.Owner().LocalPosition().y + hint.TextRect().Top())
                << what;
        }
        LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
    }
}

// The skill of a whole suit comes only with the suit: a piece of another one, tried on over the Trooper suit, says that
// the skill goes with the bonus. It said only that the bonus went, and a new player who bought a Bulwark helmet found
// his skill button gone from the battle.
TEST(Shop, TheNoteOfABrokenSuitSaysThatItsSkillGoesWithIt) {
    const auto [panel, hint, worn] = OpenArmorDescription();
    for (const auto& piece : At(Profile().GetArmor(), 0)) {
        CenterGoods(piece->GetArmorID());
        panel.UpdateDescription();
        if (piece->SuitId == worn) {
            EXPECT_FALSE(hint.Owner().ActiveInHierarchy()) << piece->Name() << ": " << hint.Text();
            continue;
        }
        if (piece->SuitId == 0) continue;
        ASSERT_TRUE(hint.Owner().ActiveInHierarchy()) << piece->Name();
        EXPECT_TRUE(HasText(hint.Text(), "its bonus and its skill would be lost"))
            << piece->Name() << ": " << hint.Text();
    }
}

TEST(Shop, FiltersWeaponsAndLeavesNoPreviewBehind) {
    OpenHub();
    Open("ShopButton");
    Open("MELEE");
    const auto entries = Hub().ShopUI->ItemList->Owner().GetComponentsInChildren<ShopItemContainter>();
    bool listsBowSword = false;
    for (const Ref<ShopItemContainter>& entry : entries) {
        listsBowSword |= entry->EquipID == BOW_SWORD;
        if (entry->EquipID == BOW_SWORD) continue;
        EXPECT_EQ(Profile().GetWeaponById(entry->EquipID)->GetDamageType(), PlayerDamageType::MELEE);
    }
    EXPECT_TRUE(listsBowSword);
    EXPECT_EQ(Hub().ShownWeapon()->GetGunID(), entries.front()->EquipID);

    Play("tap Next");  // still moving as the page goes
    Open("CustomButton");
    EXPECT_TRUE(Hub().IsShowing(Equipment::WornOutfit()));
}

// Goods looked at stay on the soldier from page to page of the shop, so the panel of his figures says over its bars
// whether they are what he wears or goods tried on, and names those, so that on the items' page he can tell where the
// gun in his hands came from; leaving the shop takes them off him. The shop's own figures of a gun are the gun's
// alone, and say so, while the panel counts his armour's bonuses in.
TEST(Shop, SaysPlainlyWhatIsTriedOnAndWhatIsWorn) {
    OpenHub();
    Object& panel = Hub().StatusObj->Owner();
    const auto heading = [&] {
        const bool worn = panel.Find("WornHeading")->ActiveSelf(), tried = panel.Find("PreviewHeading")->ActiveSelf();
        return worn == tried ? "both or neither" : worn ? "worn" : "trying on";
    };
    const auto triedOn = [&] { return panel.Find<gui::Label>("PreviewHeading/Words")->Text(); };
    const std::string shotgun = Profile().GetWeaponById(SHOTGUN)->Info();
    const std::string helmet = Profile().GetArmor(0, 2)->Name();
    Open("ShopButton");
    const gui::Label& power = *Hub().ShopUI->Description->Owner().Find<gui::Label>("Equipment/Figures/Figure0/Name");
    EXPECT_STREQ(heading(), "worn");
    EXPECT_EQ(power.Key(), "LOC_HUB_GUN_POWER");
    CenterGoods(SHOTGUN);
    EXPECT_STREQ(heading(), "trying on");
    EXPECT_TRUE(HasText(triedOn(), shotgun)) << triedOn();
    Open("ArmorTab");
    EXPECT_EQ(power.Key(), "LOC_HUB_POWER");
    CenterGoods(2);
    Open("ItemsTab");
    EXPECT_EQ(Hub().ShownWeapon()->GetGunID(), SHOTGUN);
    EXPECT_STREQ(heading(), "trying on");
    EXPECT_TRUE(HasText(triedOn(), shotgun) && HasText(triedOn(), helmet)) << triedOn();
    Open("CustomButton");
    EXPECT_STREQ(heading(), "worn");
}

// Buys a helmet, which the shop does not save at once, and quits the game from that page.
void BuyAndQuitFrom(const std::string& page) {
    OpenHub(50000);
    Open("ShopButton");
    Open("ArmorTab");
    CenterGoods(2);
    Play("tap Buy");
    const int cash = Profile().GetCash();
    ASSERT_LT(cash, 50000);
    Open(page);
    Engine::Shutdown();

    Profile().Init();
    GameApp::GetInstance().Load();
    EXPECT_EQ(Profile().GetCash(), cash);
    EXPECT_TRUE(Profile().GetArmor(BodyType::Head, 2)->IsOwned());
    EXPECT_EQ(Profile().GetCoopCustomize().mAvatarIdArray[0], 2);
}

// After the first boss the hangar teaches the companions, which are built in the workshop that the account service
// leads to. With none named he could get none: the lesson is not given, and waits, unseen, for a game that has one.
TEST(Hub, TheCompanionsLessonComesOnlyWhereAnAccountServiceIsNamed) {
    using namespace TutorialTriggerType;
    TutorialManager& tutorials = TutorialManager::GetInstance();
    for (const bool hasService : {false, true}) {
        SCOPED_TRACE(hasService ? "an account service" : "none");
        Settings::Set("login-host", hasService ? "127.0.0.1" : "");
        OpenHub();
        Profile().SetSkipTutorial(false);
        for (const char* seen : {SHOP_TUTORIAL, SUIT_SET_TUTORIAL, MISSION_TUTORIAL, ENDLESS_TUTORIAL}) {
            tutorials.SetTutorialWatched(seen, true);
        }
        tutorials.SetTutorialWatched(VOID_TUTORIAL, false);
        Play("scene ShopAndCustomize2\nwait 1");
        const Ref<TutorialScript> lesson = TutorialScript::GetInstance();
        EXPECT_EQ(lesson && lesson->GetType() == VOID_TUTORIAL, hasService);
        EXPECT_EQ(tutorials.GetTutorialWatched(VOID_TUTORIAL), hasService);
        if (lesson) DestroyNow(Ref<Object>(lesson->Owner()));
    }
    Settings::Set("login-host", "");
}

TEST(Hub, QuittingFromTheShopKeepsAPurchase) { BuyAndQuitFrom("ShopButton"); }
TEST(Hub, QuittingFromTheMissionsKeepsAPurchase) { BuyAndQuitFrom("MissionButton"); }
TEST(Hub, QuittingFromTheLoadoutKeepsAPurchase) { BuyAndQuitFrom("CustomButton"); }

TEST(Loadout, SwapsMovesAndTakesOffWeaponsButNotTheLast) {
    OpenHub();
    Own({1, SHOTGUN, 0});
    Open("CustomButton");
    Play("tap Weapon0\ntap Owned_weapons_2\ntap Equip");
    EXPECT_EQ(Profile().GetBattleWeaponIDs(), (Ids{SHOTGUN, 1, 0}));
    Play("tap Weapon2\ntap Owned_weapons_2\ntap Owned_weapons_2");
    EXPECT_EQ(Profile().GetBattleWeaponIDs(), (Ids{0, 1, SHOTGUN}));
    Play("tap Weapon2\ntap TakeOff");
    EXPECT_EQ(Profile().GetBattleWeaponIDs(), (Ids{0, 1, SHOTGUN}));
    Play("tap TakeOff\ntap Weapon1");
    EXPECT_EQ(Profile().GetBattleWeaponIDs(), (Ids{0, 1, 0}));
    EXPECT_EQ(Hub().ShownWeapon()->GetGunID(), 1);
    EXPECT_FALSE(Scene::Find("TakeOff"));
}

TEST(Loadout, UpgradesForGoldUpToTheTopLevel) {
    OpenHub();
    Weapon& gun = *Profile().GetWeaponById(1);
    while (gun.Level() < 7) gun.Upgrade();
    Open("CustomButton");
    Play("tap Weapon0\ntap Upgrade");
    EXPECT_EQ(ShownEvent(), UIMsgBox::EVENT_GOLD_NOT_ENOUGH);
    EXPECT_EQ(gun.Level(), 7);

    Profile().SetCash(gun.GetDamageUpgradePrice() + 100000);
    Play("wait 0.3\ntap MsgCancel\nwait 0.3\ntap Upgrade\nwait 2.5");
    EXPECT_FLOAT_EQ(Scene::Find("Damage/Gain")->GetComponent<gui::Sprite>()->FillAmount(), 1);
    Play("tap LevelUpDone\ntap Upgrade");
    EXPECT_EQ(gun.Level(), 8);
    EXPECT_EQ(Profile().GetCash(), 100000);
}

// The slot that holds an upgraded weapon reads its new level, whichever slot the list was opened from.
TEST(Loadout, TheSlotOfAnUpgradedWeaponReadsItsNewLevel) {
    struct Case {
        const char* opened;
        int gun;
        const char* holder;
    };
    for (const Case& c :
         {Case{"Weapon0", SHOTGUN, "Weapon0"}, Case{"Weapon0", 1, "Weapon1"}, Case{"Weapon2", 1, "Weapon1"}}) {
        OpenHub(100000);
        Own({SHOTGUN, 1, 0});
        Open("CustomButton");
        Play(std::string("tap ") + c.opened);
        // The weapon that the slot holds stands chosen already, and a second press would equip it.
        if (c.opened != std::string(c.holder)) Play("tap Owned_weapons_" + std::to_string(c.gun));
        Play("tap Upgrade\nwait 2.5\ntap LevelUpDone");
        ASSERT_EQ(Profile().GetWeaponById(c.gun)->Level(), 2) << c.opened << " " << c.gun;
        const std::string name = Scene::Find(c.holder)->Find<gui::Label>("Name")->Text();
        EXPECT_TRUE(HasText(name, "LV 2")) << c.opened << " " << c.gun << ": " << name;
    }
}

// An item slot gives one use in a battle, so it shows no count of what the player owns, only a warning, in words, when
// none is left; the list that fills the slot counts what he owns, "x12" at the foot of its icon on the right, as a count
// stands: a bare figure under the icon, where the battle's item bar had its keys, read as a key.
TEST(Loadout, ItemSlotsShowNoCountButWarnWhenNoneIsLeft) {
    OpenHub();
    const Ids items{7, 5, 6};
    const std::vector<int> owned{3, 0, 12};
    for (int slot = 0; slot < 3; slot++) {
        Profile().GetItemById(items[slot])->SetCount(owned[slot]);
        Profile().SetBattleItemID(slot, items[slot]);
    }
    Open("CustomButton");
    for (int slot = 0; slot < 3; slot++) {
        const Ref<Object> button = Scene::Find("Item" + std::to_string(slot));
        ASSERT_TRUE(button);
        for (const Ref<gui::Label>& label : button->GetComponentsInChildren<gui::Label>()) {
            const std::string& text = label->Text();
            EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) { return std::isdigit(c); }))
                << "slot " << slot << ": " << text;
        }
        const Ref<Object> spent = button->FindDescendant("Spent");
        EXPECT_EQ(spent->ActiveInHierarchy(), owned[slot] == 0) << "slot " << slot;
        std::vector<std::string> words;
        for (const Ref<gui::Label>& label : spent->GetComponentsInChildren<gui::Label>())
            words.push_back(label->Text());
        EXPECT_TRUE(Contains(words, std::string("None left"))) << "slot " << slot << ": the warning says what it means";
    }
    Play("tap Item0\nwait 0.5");
    const Ref<Object> row = Scene::Find("Owned_item_6");
    ASSERT_TRUE(row);
    const Object& count = *row->FindDescendant("Count");
    EXPECT_EQ(count.GetComponent<gui::Label>()->Text(), "x12");
    const Rect figure = RectInRoot(count), icon = RectInRoot(*row->FindDescendant("Icon"));
    EXPECT_GT(figure.x, icon.Center().x) << "right of the icon's middle";
    EXPECT_GT(figure.Center().y, icon.y) << "beside the icon's foot, not under it";
    EXPECT_LT(figure.Center().y, icon.Center().y) << "at its foot";
}

// In the loadout, an item's row in the list of what he carries tells what it does, whole and at its own size, in every
// language.
// Flasks take no item slot, so the items' list never shows one: its hint says so, where the other lists only point to
// the shop.
TEST(Loadout, TheEmptyItemsListSaysWhereTheFlasksWent) {
    OpenHub();
    Open("CustomButton");
    const auto hint = [] {
        const Ref<Object> shown = Scene::Find("Hint");
        return shown && shown->ActiveInHierarchy() ? shown->GetComponent<gui::Label>()->Key() : std::string("none");
    };
    Play("tap Item0\nwait 0.5");
    EXPECT_EQ(hint(), "LOC_HUB_ITEMS_IN_SHOP");
    Play("tap Weapon0\nwait 0.5");
    EXPECT_EQ(hint(), "LOC_HUB_MORE_IN_SHOP");
}

// With no potion bought yet, the items' list is empty and its button has nothing to pick: a new player pressed "Pick
// from the list" and nothing came. It is greyed then, and takes presses again once there is something in the list.
TEST(Loadout, TheButtonOfAnEmptyItemsListIsGreyed) {
    OpenHub();
    Open("CustomButton");
    Play("tap Item0\nwait 0.5");
    const gui::Button& button = *Scene::Find("Buttons/Equip")->GetComponent<gui::Button>();
    EXPECT_FALSE(button.Interactable()) << "nothing to pick";
    Play("tap Weapon0\nwait 0.5");
    EXPECT_TRUE(button.Interactable()) << "his weapons";
    Profile().GetItemById(6)->SetCount(3);
    Play("tap Item0\nwait 0.5");
    EXPECT_TRUE(button.Interactable()) << "a medkit";
    Play("tap Owned_item_6\nwait 0.3\ntap Equip\nwait 0.3");
    EXPECT_EQ(Profile().GetBattleItemIDs().at(0), 6);
}

// The lessons picture items only of kinds that a slot carries, and not flasks, which take none: the loadout's lesson
// its item slot, and the skills' lesson the items over the keys 1, 2 and 3.
TEST(Loadout, TheLessonsPictureOnlyItemsThatASlotCarries) {
    OpenHub();
    for (const auto& [page, shown] : {std::pair{"LOADOUT", 1}, std::pair{"SKILLS", 3}}) {
        const Ref<Object> picture = Instantiate(std::string("Tutorial/Pictures/") + page);
        int items = 0;
        for (const Ref<gui::Sprite>& icon : picture->GetComponentsInChildren<gui::Sprite>()) {
            const std::string& name = icon->SpriteName();
            if (!name.starts_with("item_")) continue;
            items++;
            const Ref<Item> item = Profile().GetItemById(std::stoi(name.substr(5)));
            ASSERT_TRUE(item) << page << " " << name;
            EXPECT_EQ(item->GetItemType(), Item::ItemType::Potion) << page << " " << name;
        }
        EXPECT_EQ(items, shown) << page;
    }
}

TEST(Loadout, EveryCarriedItemsEffectStandsWholeInItsRow) {
    OpenHub();
    for (const auto& [id, item] : Profile().GetItems()) {
        if (item->GetItemType() == Item::ItemType::Potion) item->SetCount(1);
    }
    Open("CustomButton");
    Play("tap Item0\nwait 0.5");
    const Ref<Object> list = Scene::Find("Carried");
    ASSERT_TRUE(list);
    const Ref<Object> row = list->FindDescendant("Effect");
    ASSERT_TRUE(row);
    gui::Label& effect = *row->GetComponent<gui::Label>();
    const int setSize = effect.fontSize;
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        for (const auto& [id, item] : Profile().GetItems()) {
            if (item->GetItemType() != Item::ItemType::Potion) continue;
            effect.SetText(item->GetItemDescription());
            const std::string what = EnumName(language) + " " + std::to_string(id) + ": " + effect.Text();
            EXPECT_FALSE(effect.Layout().cutOff) << what;
            EXPECT_GE(effect.Layout().fontSize, setSize) << what;
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// The "Weapon upgraded" window shows the gun's own fire rate and what it does to his speed: nothing, at the middle of
// the bar, for the Sentinel; half a point less for the Stovepipe. A mark at the bar's middle says where none lies, so
// that a half bar reads as no change, and not as half of his speed.
TEST(Loadout, TheUpgradedWindowShowsTheGunsFireRateAndItsTurnOnHisSpeed) {
    struct Case {
        int gun;
        const char* rate;
        const char* speed;
        float speedFill;
    };
    for (const Case& c : {Case{1, "6.67", "0.0", 0.5f}, Case{LAUNCHER, "0.71", "-0.5", 0.375f}}) {
        OpenHub(100000);
        Own({static_cast<int16_t>(c.gun), 0, 0});
        Open("CustomButton");
        Play("tap Weapon0\ntap Upgrade\nwait 2.5");
        ASSERT_TRUE(Scene::Find("LevelUpDone")) << c.gun;
        const auto value = [](const char* figure) { return Scene::Find(figure)->Find<gui::Label>("Value")->Text(); };
        EXPECT_EQ(value("Rate"), c.rate) << c.gun;
        EXPECT_EQ(value("Speed"), c.speed) << c.gun;
        // Figures of the gun alone, and what it adds to or takes from his speed.
        EXPECT_EQ(Scene::Find("Damage")->Find<gui::Label>("Name")->Key(), "LOC_HUB_GUN_POWER");
        EXPECT_EQ(Scene::Find("Speed")->Find<gui::Label>("Name")->Key(), "LOC_HUB_SPEED_CHANGE");
        EXPECT_FLOAT_EQ(Scene::Find("Speed/Fill")->GetComponent<gui::Sprite>()->FillAmount(), c.speedFill) << c.gun;
        const Ref<Object> zero = Scene::Find("Speed/Zero");
        ASSERT_TRUE(zero && zero->ActiveInHierarchy()) << c.gun;
        const Rect bar = RectInRoot(*Scene::Find("Speed/Fill")), mark = RectInRoot(*zero);
        EXPECT_NEAR(mark.Center().x, bar.Center().x, 1) << c.gun;
        Play("tap LevelUpDone");
    }
}

// The window's Power and its gain add up to the Power the weapon reads after the upgrade: the Sentinel's 25.2 at level
// 3 reads 26 and its 28.4 at level 4 reads 29, so the gain reads +3, though the step itself is 3.2.
TEST(Loadout, TheUpgradedWindowsPowerAndGainAddUpToTheNewPower) {
    OpenHub(100000);
    Weapon& gun = *Profile().GetWeaponById(1);
    while (gun.Level() < 3) gun.Upgrade();
    Open("CustomButton");
    Play("tap Weapon0\ntap Upgrade\nwait 2.5");
    ASSERT_EQ(gun.Level(), 4);
    ASSERT_TRUE(Scene::Find("LevelUpDone"));
    EXPECT_EQ(Scene::Find("Damage")->Find<gui::Label>("Value")->Text(), "26");
    EXPECT_EQ(Scene::Find("Damage")->Find<gui::Label>("Gained")->Text(), "+3");
    EXPECT_EQ(CeilToInt(gun.SimpleDamage()), 29);
    Play("tap LevelUpDone");
}

// A pellet gun's Power counts two of its pellets, as in every menu, so the Doorbreaker reads below a rifle at level 6;
// its description says how the figure is counted.
TEST(Shop, APelletGunsPowerCountsTwoPelletsAndItsDescriptionSaysSo) {
    OpenHub();
    Weapon& rifle = *Profile().GetWeaponById(1);
    while (rifle.Level() < 6) rifle.Upgrade();
    ASSERT_EQ(CeilToInt(rifle.SimpleDamage()), 36);
    Open("ShopButton");
    CenterGoods(SHOTGUN);
    const Object& panel = Hub().ShopUI->Description->Owner();
    EXPECT_EQ(panel.Find("Equipment/Figures/Figure0")->Find<gui::Label>("Value")->Text(), "[ff0000]32[-]")
        << "two pellets of 16";
    gui::Label& description = *panel.Find<gui::Label>("Equipment/Text");
    EXPECT_EQ(description.Text(), "Eight pellets for whatever gets too close. Its Power is what two of them deal.");

    int pelletGuns = 0;
    for (const auto& [id, weapon] : Profile().GetWeapons()) {
        if (!dynamic_cast<const PelletGun*>(weapon.get())) continue;
        ++pelletGuns;
        EXPECT_NE(Localize(weapon->Description).find("Power is what two of them deal"), std::string::npos)
            << weapon->Info();
    }
    EXPECT_EQ(pelletGuns, 6);
}

// The bow-sword changes form by how its trigger is pressed: with a mouse its description says click, not tap.
TEST(Shop, TheBowSwordsDescriptionSaysClickWithAMouse) {
    OpenHub();
    Open("ShopButton");
    CenterGoods(14);
    const std::string text = Hub().ShopUI->Description->Owner().Find<gui::Label>("Equipment/Text")->Text();
    EXPECT_EQ(text, "Twin blast arrows. Double-click for a blade; hold the button for the bow.");
}

// The centred goods' name is typed in at ten letters a second, and its description far faster.
TEST(Shop, TypesTheNameOfTheGoodsInAtTenLettersASecond) {
    OpenHub();
    Open("ShopButton");
    CenterGoods(SHOTGUN);
    const Object& panel = Hub().ShopUI->Description->Owner();
    gui::Label& name = *panel.Find<gui::Label>("Name");
    const std::string before = name.Text();
    Play("tap Next");
    for (int step = 0; step < 100 && name.Text() == before; step++) Play("wait 0.01");
    ASSERT_NE(name.Text(), before) << "the next goods were not described";
    ASSERT_GT(name.Text().size(), 6u) << name.Text();
    Play("wait 0.5");
    EXPECT_NEAR(name.visibleCharacters, 5, 1) << name.Text();
    EXPECT_EQ(panel.Find<gui::Label>("Equipment/Text")->visibleCharacters, -1) << "the description is typed far faster";
    Play("wait " + std::to_string(name.Text().size() / 10.0));
    EXPECT_EQ(name.visibleCharacters, -1) << name.Text();
}

// Wrapped, a description keeps its last word in company: the Sentinel's, in Japanese, left "い。" alone under
// "制式アサルトライフル。決して故障しな".
TEST(Shop, ADescriptionKeepsItsLastWordInCompany) {
    Play("language ja");
    OpenHub();
    Open("ShopButton");
    const gui::Label& description = *Hub().ShopUI->Description->Owner().Find<gui::Label>("Equipment/Text");
    const gui::TextLayout& layout = description.Layout();
    ASSERT_EQ(description.Text(), Localize("LOC_WEAPON_DESC_1"));
    ASSERT_GE(layout.lines.size(), 2u) << "the line still wraps";
    std::u32string last;
    for (size_t at = layout.lines.back().begin; at < layout.lines.back().end; ++at) last += layout.characters[at].code;
    std::erase(last, U'。');
    EXPECT_GT(last.size(), 1u) << EncodeUtf8(last) << " alone on the last line";
    Play("language en");
}

// The name over the description is the goods' whole name, on one line and in letters that still read as a title,
// whichever goods and language: a long one shrinks, none loses its end.
TEST(Shop, EveryGoodsNameFitsItsTitleInEveryLanguage) {
    OpenHub();
    Open("ShopButton");
    gui::Label& title = *Hub().ShopUI->Description->Owner().Find<gui::Label>("Name");
    constexpr float SMALLEST_TITLE = 20;  // the title is set at 26, the description below it at 18
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        std::vector<std::string> names;
        for (const ShopItem& pack : ShopItemManager::GetInstance().GetShopItemList())
            names.push_back(Localize(pack.mName));
        for (const auto& [id, weapon] : Profile().GetWeapons()) names.push_back(weapon->Info());
        for (const auto& part : Profile().GetArmor()) {
            for (const auto& piece : part) names.push_back(piece->Name());
        }
        ASSERT_GT(names.size(), 20u);
        for (const std::string& name : names) {
            ASSERT_FALSE(name.empty()) << "a goods name in " << EnumName(language);
            title.SetText(name);
            const gui::TextLayout& layout = title.Layout();
            EXPECT_FALSE(layout.cutOff) << name << " in " << EnumName(language);
            EXPECT_EQ(layout.lines.size(), 1u) << name << " in " << EnumName(language);
            EXPECT_LE(layout.width, static_cast<float>(title.Width())) << name << " in " << EnumName(language);
            EXPECT_GE(layout.fontSize, SMALLEST_TITLE)
                << name << " in " << EnumName(language) << " shrinks to " << layout.fontSize;
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

TEST(Paint, StoresOnlyWhatIsConfirmed) {
    OpenHub();
    Open("CustomButton");
    Play("tap HeadSlot\ntap Paint\ntap Hue\ntap CancelPaint");
    EXPECT_EQ(Paint(0).mMode, 0);
    Play("tap Paint\ntap Preset2");
    EXPECT_EQ(ShownEvent(), UIMsgBox::EVENT_MULTICOLOR_LOCKED);
    Play("wait 0.3\ntap MsgCancel\nwait 0.3\ntap WholeSuit\ntap Hue\ntap ConfirmPaint");
    for (int part = 0; part < SUIT_PART_COUNT; part++) {
        EXPECT_EQ(Paint(part).mMode, 1);
        EXPECT_NEAR(Paint(part).mSliderValue, 50, 1);
        EXPECT_EQ(Paint(part).mColor[3], 255);
    }
}

TEST(Paint, ConfirmingWithoutAChangeKeepsEachPartsOwnMode) {
    OpenHub();
    Paint(0).mMode = 5;
    Paint(1).mMode = 200;                           // no such preset
    Paint(2) = {.mMode = 4, .mCurrentEquipID = 9};  // chosen for another piece
    Open("CustomButton");
    for (const std::string slot : {"HeadSlot", "BodySlot", "ArmSlot"}) {
        Play("tap " + slot + "\ntap Paint");
        EXPECT_EQ(static_cast<bool>(Scene::Find("Picked")), slot == "HeadSlot");
        Play("tap ConfirmPaint");
    }
    EXPECT_EQ(Paint(0).mMode, 5);
    EXPECT_EQ(Paint(2).mMode, 0);
}

TEST(Showroom, EveryWeaponIsShownOffAndComesToRest) {
    OpenHub();
    for (const auto& [id, weapon] : Profile().GetWeapons()) {
        Script::StepFor(1.1f);  // a request waits a second after the show before
        Hub().ChangeAvatar(Equipment::WornOutfit(id), true);
        Hub().ConfirmEquipAnimation(true);
        Script::StepFor(0.1f);
        EXPECT_EQ(Hub().ShownClip().ends_with("_idle"), weapon->GetWeaponType() == WeaponType::TwinRPG) << id;
        Script::StepUntil([] { return Hub().ShownClip().ends_with("_idle"); }, 8, "the end of the show");
    }
}

// The points of the weapons in his hands that stand before his face: inside his head, helmet and all, or in front of it
// within half a metre, in the soldier's own space, where he faces +z.
int PointsOfTheWeaponBeforeHisFace(const Object& model) {
    constexpr float EDGE = 0.02f;
    constexpr float REACH = 0.5f;
    const Ref<Object> head = model.FindDescendant("Bip01 Head");
    if (!head) return 0;
    std::vector<Bounds> faces;
    for (const Ref<SkinnedMeshRenderer>& part : model.GetComponentsInChildren<SkinnedMeshRenderer>()) {
        const Mesh& mesh = *part->mesh;
        for (size_t bone = 0; bone < mesh.boneNames.size(); ++bone) {
            if (mesh.boneNames[bone] != "Bip01 Head") continue;
            const Bounds box = mesh.BoneBounds().at(bone);
            const Vector3 first = model.InverseTransformPoint(head->TransformPoint(box.min));
            Bounds seen{first, first};
            for (int corner = 1; corner < 8; ++corner) {
                const Vector3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                    corner & 4 ? box.max.z : box.min.z};
                const Vector3 there = model.InverseTransformPoint(head->TransformPoint(point));
                seen = {Min(seen.min, there), Max(seen.max, there)};
            }
            faces.push_back({seen.min + Vector3(EDGE, EDGE, 0), seen.max + Vector3(-EDGE, -EDGE, REACH)});
        }
    }
    int points = 0;
    for (const char* hand : {BoneName::Weapon_, BoneName::WeaponL}) {
        const Ref<Object> held = model.Find(hand);
        if (!held) continue;
        for (const Ref<MeshRenderer>& part : held->GetComponentsInChildren<MeshRenderer>()) {
            if (!part->mesh || !part->Enabled()) continue;
            for (const Vertex& vertex : part->mesh->vertices) {
                const Vector3 seen = model.InverseTransformPoint(part->Owner().TransformPoint(vertex.position));
                const auto holds = [&](const Bounds& face) { return face.Contains(seen); };
                points += static_cast<int>(std::ranges::any_of(faces, holds));
            }
        }
    }
    return points;
}

// When he holds up what he carries to look it over, he holds it beside his face, never across or through it.
TEST(Showroom, AWeaponHeldUpToBeLookedOverStandsBesideHisFace) {
    // Seconds into the show: from when he has it up until he has turned it once in his hand. A firing show that looks
    // the weapon over first takes aim only after that.
    constexpr float LOOKED_OVER_FROM = 0.75f;
    constexpr float LOOKED_OVER_UNTIL = 1.6f;
    OpenHub();
    Open("CustomButton");
    int looks = 0;
    for (const auto& [id, weapon] : Profile().GetWeapons()) {
        Script::StepFor(1.1f);
        Hub().ChangeAvatar(Equipment::WornOutfit(id), false);
        Hub().ConfirmEquipAnimation(false);
        int before = 0;
        for (float time = 0; time < 4; time += Time::STEP) {
            Script::Step();
            if (!Hub().ShownClip().ends_with("_show2")) continue;
            const Ref<AnimationState> clip = Hub().GetModel()->GetComponent<Animation>()->State(Hub().ShownClip());
            if (!clip || clip->time < LOOKED_OVER_FROM || clip->time > LOOKED_OVER_UNTIL) continue;
            before = std::max(before, PointsOfTheWeaponBeforeHisFace(*Hub().GetModel()));
            looks++;
        }
        EXPECT_EQ(before, 0) << "gun " << id;
    }
    EXPECT_GT(looks, 0);
}

// How many pixels of the picture are burnt to a flash's yellowish white.
int BurntPixels(const Image& picture) {
    int burnt = 0;
    for (int y = 0; y < picture.height; y++) {
        for (int x = 0; x < picture.width; x++) {
            const uint8_t* pixel = picture.At(x, y);
            burnt += static_cast<int>(pixel[0] > 235 && pixel[1] > 215 && pixel[2] > 150);
        }
    }
    return burnt;
}

// In the loadout he fires the rifle towards the lens in his show. Its flash is a muzzle's, at the muzzle: at the
// battle's size it burnt his helmet and chest to white, 8,000 pixels more at 960x640 than the page without it, where a
// muzzle's flash burns some 3,000.
TEST(Showroom, TheRiflesFlashInHisShowIsAMuzzlesNotOverHim) {
    KeptScreenSize kept;
    Screen::SetSize(960, 640);
    OpenHub();
    Open("CustomButton");
    const int without = BurntPixels(Display::Capture());
    Script::StepFor(1.1f);  // a request waits a second after the show before
    Hub().ConfirmEquipAnimation(true);
    int flashes = 0;
    int most = 0;
    for (float time = 0; time < 14 && flashes < 6; time += Time::STEP) {
        Script::Step();
        const Ref<Object> flash = Hub().GetModel()->FindDescendant("W1_Spark(Clone)");
        if (!flash || !flash->ActiveInHierarchy()) continue;
        flashes++;
        most = std::max(most, BurntPixels(Display::Capture()) - without);
    }
    ASSERT_GT(flashes, 0) << "no shot in the show";
    EXPECT_LT(most, 4000);
}

// The standard pack is his whatever suit he wears: it is bare steel, where its blue thrusters, of the Trooper's own
// blue, read on the Ranger's khaki as a piece of the Trooper suit left on his back.
TEST(Showroom, TheStandardPackWearsNoSuitsColour) {
    OpenHub();
    Play("wear 2 1");
    Open("CustomButton");
    const Ref<Object> bag = Hub().GetModel()->FindDescendant("Bag");
    ASSERT_TRUE(bag);
    int vertices = 0;
    int most = 0;  // the most that a colour stands off grey, from 0 to 255
    for (const Ref<MeshRenderer>& part : bag->GetComponentsInChildren<MeshRenderer>()) {
        for (const Vertex& vertex : part->mesh->vertices) {
            if (vertex.glow > 0) continue;  // its lights and jets are the signal cyan of every pack
            const auto [r, g, b, a] = vertex.color;
            most = std::max(most, std::max({r, g, b}) - std::min({r, g, b}));
            vertices++;
        }
    }
    ASSERT_GT(vertices, 0);
    EXPECT_LT(most, 32) << "a colour of its own on the pack";
}

TEST(Showroom, TheBowTurnsIntoASwordAndBack) {
    OpenHub();
    Open("CustomButton");
    Hub().ChangeAvatar(Equipment::WornOutfit(BOW_SWORD), true);
    for (const std::string clip : {"LaserBow_attack", "LaserBow_show1", "LaserSword_idle", "LaserSword_attack",
                                   "LaserBow_show2", "LaserBow_idle", "LaserBow_attack"}) {
        Script::StepUntil([&] { return Hub().ShownClip() == "shop_" + clip; }, 10, clip);
    }
}

// On the Shop page the soldier stands left of the page, so what he shoots must fly off to the left.
TEST(Showroom, ShotsFlyAwayFromTheShopPage) {
    OpenHub();
    for (const int16_t gun : {LAUNCHER, BOW_SWORD}) {
        Own({gun});
        Open("ShopButton");
        Script::StepFor(1.1f);
        Hub().ConfirmEquipAnimation(true);
        const Camera& camera = *Camera::Main();
        const float soldier = camera.WorldToScreenPoint(Hub().GetModel()->Position()).x;
        int shots = 0;
        for (float time = 0; time < 7; time += Time::STEP) {
            Script::Step();
            for (const Ref<FireLineScript>& shot : Scene::FindComponents<FireLineScript>()) {
                if (!shot->Owner().ActiveInHierarchy()) continue;
                shots++;
                const Vector3 seen = camera.WorldToScreenPoint(shot->Owner().Position());
                if (seen.z > 0) {  // else it has passed the camera
                    EXPECT_LT(seen.x, soldier + 40) << gun;
                }
            }
        }
        EXPECT_GT(shots, 0) << gun;
        Open("MissionButton");
    }
}

TEST(Showroom, TheCompanionInUseFloatsBesideTheSoldierAndGoesWithIt) {
    OpenHub();
    for (const int kind : {2, 5}) {
        Play("companion " + std::to_string(kind) + " 1\nwait 1");
        const std::shared_ptr<ZyVoid> companion = Hub().ShownZyVoid();
        ASSERT_TRUE(companion && companion->GetObject()) << kind;
        const Vector3 offset = companion->GetObject()->Position() - Hub().GetModel()->Position();
        EXPECT_GT(offset.y, 1) << "at his shoulder";
        EXPECT_GT(Vector3(offset.x, 0, offset.z).Length(), 0.5f) << "beside him";
        EXPECT_EQ(companion->GetObject()->GetComponentsInChildren<Light>().empty(), kind == 5) << kind;
    }
    const Ref<Object> shown = Hub().ShownZyVoid()->GetObject();
    Profile().ChangeEquipedZyVoid(0);
    Hub().spawnMyZyVoidInterMission();
    Script::Step();
    EXPECT_FALSE(Hub().ShownZyVoid());
    EXPECT_FALSE(shown);
}

// The two lessons that follow the first boss speak of companions, and closing the second turns to the loadout. While
// the loadout has no companion button, neither sends him to the loadout or the hangar for one, in any language.
TEST(Loadout, TheCompanionsLessonsSendHimToNoButtonThatTheLoadoutHides) {
    OpenHub();
    Open("CustomButton");
    ASSERT_TRUE(CustomizeUIScript::mInstance);
    const Ref<Object> button = CustomizeUIScript::mInstance->Owner().FindDescendant("Companion");
    ASSERT_TRUE(button);
    ASSERT_FALSE(button->ActiveInHierarchy()) << "with a companion button, these lessons may send him to it";

    struct Places {
        const char* code;
        const char* loadout;
        const char* hangar;
    };
    const Places places[LocalizationManager::LANGUAGE_COUNT] = {
        {"en", "loadout", "hangar"},    {"zh-Hans", "装备", "机库"}, {"fr", "équipement", "hangar"},
        {"de", "ausrüstung", "hangar"}, {"es", "equipo", "hangar"},  {"zh-Hant", "裝備", "機庫"},
        {"ko", "장비", "격납고"},       {"ja", "装備", "格納庫"},    {"ru", "снаряжени", "ангар"}};
    LocalizationManager& texts = LocalizationManager::GetInstance();
    for (const Places& language : places) {
        texts.SetCurrentLanguage(LocalizationManager::LanguageOfCode(language.code));
        for (const char* key : {"LOC_TUTORIAL_VICTORY_TEXT", "LOC_TUTORIAL_VOID_TEXT"}) {
            const std::string text = ToLower(texts.GetString(key));
            EXPECT_FALSE(HasText(text, language.loadout)) << language.code << " " << key << ": " << text;
            EXPECT_FALSE(HasText(text, language.hangar)) << language.code << " " << key << ": " << text;
        }
    }
}

TEST(Figures, FillAndCompare) {
    for (const auto& [power, fill] : {std::pair{100.0f, 0.25f}, {350, 0.5f}, {925, 0.625f}, {5100, 1}}) {
        EXPECT_FLOAT_EQ(CustomizePlayerStatus::GetStatusFillAmount(PlayerStatus::Power, power), fill);
    }
    OpenHub();
    Open("ShopButton");
    WeaponArmorStatusScript& figures = *Hub().ShopUI->Owner().GetComponentInChildren<WeaponArmorStatusScript>();
    const auto text = [&](const char* cell) { return figures.Owner().Find(cell)->Find<gui::Label>("Value")->Text(); };
    figures.SetStatus(PlayerStatus::FireRate, 0, 0.25f, true);  // against an empty slot
    EXPECT_EQ(text("Figure1"), "[00ff00]4.00[-]");
    figures.SetStatus(PlayerStatus::FireRate, 0, 0, true);
    EXPECT_EQ(text("Figure1"), "-");
    figures.SetPercentStatus(PlayerStatus::Power, 10, 12, true);
    EXPECT_EQ(text("Figure0"), "[00ff00]12%[-]");
    figures.SetPercentStatus(PlayerStatus::Power, 5, 0, true);
    EXPECT_EQ(text("Figure0"), "[ff0000]0[-]");
    // Thousands read grouped, as the health in battle and the gold in the top bar do.
    figures.SetStatus(PlayerStatus::HP, 1155, 1780, true);
    EXPECT_EQ(text("Figure2"), "[00ff00]1,780[-]");
    Hub().StatusObj->RefreshStatus(PlayerStatus::HP, 1155, 1780);
    EXPECT_TRUE(Contains(gui::Inspection::Labels(), "1,780"));
}

TEST(UnlockList, ListsWhatExactlyThatLevelUnlocks) {
    OpenHub();
    const Weapon& gun = *Profile().GetWeaponById(5);
    UnlockListPageScript& page =
        *Instantiate("UI/Menu/UnlockList/Prefab/UnlockListPage")->GetComponent<UnlockListPageScript>();
    for (const EDifficultMode mode : {EDifficultMode::HEROIC, EDifficultMode::NORMAL}) {
        page.OpenByStageClear(mode, gun.UnlockLevel.StageID, gun.UnlockLevel.SubStageID);
        Play("wait 0.6\ntidy");
        EXPECT_EQ(Contains(gui::Inspection::Labels(), gun.Info()), mode == gun.UnlockLevel.Difficult);
    }
    Play("tap UnlockToShop");
    EXPECT_TRUE(UnlockListPageScript::IsGoToCustomize);

    page.OpenByLevelUp(2);
    Play("wait 0.6\ntidy\ntap UnlockDone");
    EXPECT_FALSE(page.Owner().ActiveSelf());
}

}  // namespace
}  // namespace zy
