#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "base/enum_names.h"
#include "base/text.h"
#include "base/unbuilt.h"
#include "drive/script.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/host/desktop_host.h"
#include "engine/math/scalar.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_material_info.h"
#include "game/companions/zy_void_online_process.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/localization_manager.h"
#include "game/frame/scene_name.h"
#include "game/hud/result_page_ui.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/loadout/customize_player_status.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/shop/iap_goods_script.h"
#include "game/shop/iap_script.h"
#include "game/shop/item_push_script.h"
#include "game/shop/mithril_rewards_script.h"
#include "game/shop/package_push_script.h"
#include "game/shop/shop_item_manager.h"
#include "game/shop/ui_daily_reward_info.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "game/shop/weapon_trial_script.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"
#include "gui/inspection.h"
#include "gui/text/text_layout.h"

namespace zy {
namespace {

using Equipment::Profile;
using Ids = std::vector<int16_t>;

constexpr int RIFLE = 10;

void CheckLayout() { Script::Run("wait 0.7\ntidy"); }

// The offer of items that comes before a battle, opened as the mission page opens it: its cards, none if it never came.
std::vector<Ref<ItemGoodsScript>> OpenedOfferCards() {
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    Script::Run("wait 0.5");
    if (!ItemPushScript::mInstance) return {};
    return ItemPushScript::mInstance->Owner().GetComponentsInChildren<ItemGoodsScript>();
}

class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        Device().internetReachable = true;
        Script::Run("hub\nwait 1");
        Profile().SetCash(0);
        Profile().SetMithril(0);
    }

    static DesktopHost& Device() { return dynamic_cast<DesktopHost&>(Host::Get()); }
    static IapScript& Shop() { return *IapScript::mInstance; }

    // Of the store, shown or not.
    static Ref<Object> Part(const std::string& name) { return Shop().Owner().FindDescendant(name); }
    static ZyVoidMaterialInfo& ChestCell(const std::string& name) {
        return *Part(name)->GetComponent<ZyVoidMaterialInfo>();
    }
    static bool IsWished(int id) { return Profile().GetMaterialWish(id); }
    static void WishForNothing() {
        for (int group = 0; group < 4; ++group) {
            for (const int id : ZyVoidDataManager::GetMaterialIdsInGroup(group)) Profile().SetMaterialWish(id, false);
        }
    }
    static std::string ChestLineAmount(const std::string& line) {
        return Part(line)->GetComponentInChildren<gui::Label>()->Text();
    }

    static void ZyVoidShowChestRewardOf(const ZyVoidMaterialAmounts& materials) {
        ZyVoidIapChestResponseData reply;
        reply.materialList = materials;
        ZyVoidOnlineProcess::ZyVoidShowChestReward(&reply);
        Script::Run("wait 0.2");
    }

    static void PutOnTrial() {
        Profile().GetWeaponById(RIFLE)->SetLevel(Global::EQUIP_STATE_UNLOCKED);
        Profile().SetTrialWeaponBuyID(RIFLE);
        Profile().SetTrialWeaponTimeLimit(DateTime::Now() + TimeSpan::FromSeconds(3600));
        Profile().SetTrialWeaponBuySeconds(Profile().GetTrialWeaponTimeLimit());
    }
};

TEST_F(StoreTest, AFailedPurchaseGrantsNothingAndAFinishedOneGrantsOnce) {
    Shop().OpenPage(IapType::Mithril);
    CheckLayout();
    Device().storeAccepts = false;
    Script::Run("tap Product0\nuntil labels has failed 5\ntap MsgOk");
    EXPECT_EQ(Profile().GetMithril(), 0);
    Device().storeAccepts = true;
    Script::Run("tap Product0\nuntil labels has complete 5\ntap MsgOk\nwait 2");
    EXPECT_EQ(Profile().GetMithril(), 100);
}

TEST_F(StoreTest, GoldCostsMithrilAndTooLittleLeadsToTheMithrilPage) {
    Profile().SetMithril(199);
    Shop().OpenPage(IapType::Gold);
    CheckLayout();
    EXPECT_EQ(Part("Product0")->FindDescendant("Amount")->GetComponent<gui::Label>()->Text(), "x100,000");
    Script::Run("tap Purchase\nwait 0.5\ntap MsgOk\ntap Purchase\nwait 0.5\ntap MsgOk");
    EXPECT_EQ(Profile().GetMithril(), 99);
    EXPECT_EQ(Profile().GetCash(), 100000);
    EXPECT_EQ(Shop().CurrentPage, IapType::Mithril);
}

TEST_F(StoreTest, OpensAtThePackageAskedForWhichIsSoldOnce) {
    Shop().IsGotoColorPack = true;
    Shop().OpenPage(IapType::Package);
    CheckLayout();
    ASSERT_EQ(Shop().GetCenterGoods()->mIndex, 2);
    Script::Run("tap Product2\nuntil labels has complete 5\ntap MsgOk\ntap Product2\nwait 3");
    EXPECT_TRUE(Profile().GetMultiColorUnlocked());
    EXPECT_EQ(Profile().AnalysisManager->GetPackageBuy(2), 1);
}

TEST_F(StoreTest, AChestListsItsMaterialsAndEachGroupKeepsItsWishes) {
    WishForNothing();
    Profile().SetMaterialNumber(302, 4);
    Profile().SetMaterialWish(302, true);
    // Some of the rarest group are wished for, so the store opens at the gold chest's list.
    Shop().IsGotoMaterialChest = true;
    Shop().OpenPage(IapType::Package);
    CheckLayout();
    ASSERT_TRUE(Part("ChestList")->ActiveInHierarchy());
    // With a mouse the list asks for a click on the materials.
    const std::string words = Join(gui::Inspection::Labels(), "|");
    EXPECT_TRUE(HasText(words, "Click the materials you want")) << words;
    EXPECT_FALSE(HasText(words, "Tap the materials you want"));
    EXPECT_EQ(Shop().GetCenterGoods()->mIndex, 6);
    EXPECT_EQ(Shop().GetMaterialCells().size(), 20u);
    EXPECT_EQ(Shop().GetGroupCells().size(), 4u);
    EXPECT_EQ(ChestCell("Material302").info->Text(), "4");
    EXPECT_EQ(ChestCell("Material301").info->Text(), "0");
    EXPECT_FALSE(ChestCell("Material302").IsMasked());
    EXPECT_TRUE(ChestCell("Material301").IsMasked());
    EXPECT_TRUE(ChestCell("Group3").IsMasked()) << "the group has a wish of its own";
    EXPECT_FALSE(ChestCell("Group0").IsMasked());
    EXPECT_EQ(ChestLineAmount("ChestAmountThree"), ZyVoidDataManager::GetIapAmount(6, 3));
    EXPECT_NE(ZyVoidDataManager::GetIapAmount(6, 3), ZyVoidDataManager::GetIapAmount(6, 2));

    // The group's cell takes its wishes back.
    Script::Run("tap Group3\nwait 0.2");
    EXPECT_FALSE(IsWished(302));
    EXPECT_FALSE(ChestCell("Group3").IsMasked());
    for (int id = 301; id <= 305; ++id) EXPECT_TRUE(ChestCell("Material" + std::to_string(id)).IsMasked()) << id;

    // Four of a group are a wish; all five are none.
    Script::Run("tap Material1\ntap Material2\ntap Material3\ntap Material4\nwait 0.2");
    EXPECT_TRUE(IsWished(1) && IsWished(4));
    EXPECT_TRUE(ChestCell("Group0").IsMasked());
    EXPECT_FALSE(ChestCell("Material4").IsMasked());
    Script::Run("tap Material5\nwait 0.2");
    for (int id = 1; id <= 5; ++id) {
        EXPECT_FALSE(IsWished(id)) << id;
        EXPECT_TRUE(ChestCell("Material" + std::to_string(id)).IsMasked()) << id;
    }
    EXPECT_FALSE(ChestCell("Group0").IsMasked());
    Script::Run("tap CloseChestList\nwait 0.3");
    EXPECT_FALSE(Part("ChestList")->ActiveInHierarchy());
}

TEST_F(StoreTest, AChestIsBoughtOnlyWithAnAccountOnceTheCompanionServiceAnswers) {
    ForgetUnbuiltReached();
    WishForNothing();
    // The device keeps the outcome of its last purchase, which an earlier case may have made.
    const PurchaseStatus lastPurchase = Host::Get().GetPurchaseStatus();
    // With no wish the store scrolls to the gold chest and opens no list; its button does.
    Shop().IsGotoMaterialChest = true;
    Shop().OpenPage(IapType::Package);
    Script::Run("wait 0.7");
    EXPECT_FALSE(Part("ChestList")->ActiveInHierarchy());
    Script::Run("tap Product6\nwait 0.3");
    EXPECT_TRUE(Part("ChestList")->ActiveInHierarchy());

    const auto chest = [](int row) -> IapGoodsScript& {
        return *Scene::Find("Product" + std::to_string(row))->GetComponent<IapGoodsScript>();
    };
    Shop().ShowAllMaterialPage(chest(4));
    EXPECT_EQ(Shop().GetMaterialCells().size(), 10u);
    EXPECT_FALSE(Part("ChestLineTwo")->ActiveSelf());
    EXPECT_FALSE(Part("ChestAmountTwo")->ActiveSelf());
    EXPECT_FALSE(Part("ChestPlusThree")->ActiveSelf());
    EXPECT_EQ(ChestLineAmount("ChestAmountOne"), ZyVoidDataManager::GetIapAmount(4, 0));
    Shop().ShowAllMaterialPage(chest(5));
    EXPECT_EQ(Shop().GetMaterialCells().size(), 15u);
    EXPECT_TRUE(Part("ChestLineTwo")->ActiveSelf());
    EXPECT_EQ(ChestLineAmount("ChestAmountTwo"), ZyVoidDataManager::GetIapAmount(5, 1));
    EXPECT_FALSE(Part("ChestPlusThree")->ActiveSelf());
    CheckLayout();

    Profile().SetOnlineRegisted(false);
    Script::Run("tap ChestPrice\nwait 0.3");
    EXPECT_FALSE(Part("ChestList")->ActiveInHierarchy());
    EXPECT_EQ(UIMsgBox::GetInstance()->GetCurrentMessageEventID(), UIMsgBox::EVENT_ACCOUNT_NOT_REGIST);
    UIMsgBox::GetInstance()->CloseMessage();

    // With an account but no internet nothing is asked; the wait closes by itself, and the store is not asked either.
    Profile().SetOnlineRegisted(true);
    Device().internetReachable = false;
    Shop().ShowAllMaterialPage(chest(5));
    Script::Run("tap ChestPrice\nwait 0.3");
    const Ref<UIMsg> wait = UIMsgBox::GetInstance()->CurrentMessage();
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->PanelType(), UIMsgBox::TYPE_WAIT_ROLLING);
    Shop().VoidServerCheckSuccess();
    Script::Run("wait 0.3");
    EXPECT_EQ(UIMsgBox::GetInstance()->CurrentMessage()->Text(), Localize("LOC_MESSEGE_6"));
    EXPECT_EQ(Host::Get().GetPurchaseStatus(), lastPurchase) << "the store was asked for nothing";
    UIMsgBox::GetInstance()->CloseMessage();
    Profile().SetOnlineRegisted(false);
    EXPECT_EQ(UnbuiltReached(), std::vector<std::string>{});
}

TEST_F(StoreTest, WhatTheServiceDrewForAChestIsAddedAndShownOnce) {
    Shop().OpenPage(IapType::Package);
    Profile().SetMaterialNumber(302, 4);
    ZyVoidIapChestResponseData reply;
    reply.materialList[302] = 3;
    reply.materialList[1] = 20;
    ZyVoidOnlineProcess::ZyVoidShowChestReward(&reply);
    CheckLayout();
    EXPECT_EQ(Profile().GetMaterialNumber(302), 7) << "a chest adds to what is held";
    EXPECT_EQ(Profile().GetMaterialNumber(1), 20);
    EXPECT_TRUE(Profile().GetMaterialIsNew(1));
    std::vector<std::string> shown;
    for (const Ref<UIDailyRewardInfo>& entry : Shop().Owner().FindDescendant("ChestRewards")->GetComponentsInChildren<UIDailyRewardInfo>())
        shown.push_back(entry->nameLabel->Text() + " " + entry->amountLabel->Text());
    EXPECT_EQ(shown, (std::vector<std::string>{ZyVoidDataManager::GetMaterialName(302) + " X3",
                                               ZyVoidDataManager::GetMaterialName(1) + " X20"}));

    // A second draw replaces the first; one with nothing shows an empty panel.
    ZyVoidShowChestRewardOf({});
    EXPECT_TRUE(Part("ChestReward")->ActiveInHierarchy());
    EXPECT_TRUE(Part("ChestRewards")->GetComponentsInChildren<UIDailyRewardInfo>().empty());
    Script::Run("tap ChestRewardOk\nwait 0.3");
    EXPECT_FALSE(Part("ChestReward")->ActiveInHierarchy());
}

TEST_F(StoreTest, AsksForTheInternetAndKeepsItsPageWhileHidden) {
    Device().internetReachable = false;
    Shop().OpenPage(IapType::Mithril);
    Script::Run("wait 0.3");
    ASSERT_EQ(UIMsgBox::GetInstance()->GetCurrentMessageEventID(), UIMsgBox::IAP_NO_INTERNET_CONNET);
    Script::Run("tap MsgOk\nwait 0.3");
    EXPECT_FALSE(Shop().Owner().ActiveSelf());

    // The later of two places asked for wins; the page is built once, and shown again as it was left.
    Device().internetReachable = true;
    Shop().OpenPage(IapType::Nothing);
    Shop().IsGotoUnlockIAP = Shop().IsGotoColorPack = true;
    Shop().OpenPage(IapType::Package);
    Script::Run("wait 0.7\ntap CloseStore\nwait 0.3");
    EXPECT_EQ(Shop().GetCenterGoods()->mIndex, 2);
    Shop().OpenPage(IapType::Package);
    Script::Run("wait 0.7");
    EXPECT_EQ(Shop().GetCenterGoods()->mIndex, 2);
    EXPECT_FALSE(Shop().IsGotoUnlockIAP || Shop().IsGotoColorPack);
}

TEST_F(StoreTest, TheUnlockPackOpensTheCampaign) {
    Shop().IsGotoUnlockIAP = true;
    Shop().OpenPage(IapType::Package);
    Script::Run("language de");
    CheckLayout();
    Script::Run("tap Product3\nwait 4\ntap MsgOk\ntap CloseStore");
    EXPECT_GT(Profile().GetUnlockedStageId(), 0);
}

TEST_F(StoreTest, TheQueueGrantsEachPaidIdAndTheHostsRewardsAreBounded) {
    MithrilRewardsScript& store = *MithrilRewardsScript::Instance;
    EXPECT_FALSE(store.GetIapData("end")) << "the mithril sheet's last row is no product";
    EXPECT_TRUE(store.GetIapData("zyrecraft.gold_chest")) << "the package sheet's last row is";
    store.mProductIdList = {"zyrecraft.mithril100", "zyrecraft.mithril100", "no.such.product"};
    Script::Step();
    EXPECT_EQ(Profile().GetMithril(), 200);
    EXPECT_TRUE(store.mProductIdList.empty());

    for (const auto& [text, cash] : {std::pair{"3500", 0}, {"abc", 0}, {"0", 0}, {"3000", 3000}}) {
        Profile().SetCash(0);
        store.RewardCash(text);
        EXPECT_EQ(Profile().GetCash(), cash) << text;
    }
    GameApp::GetInstance().isGameStart = true;
    store.RewardMithril("500");
    EXPECT_EQ(Profile().GetMithril(), 500);
}

TEST_F(StoreTest, APaidProductWaitsUntilItsServerCanBeAsked) {
    Device().internetReachable = false;
    std::vector<std::string>& queue = MithrilRewardsScript::Instance->mProductIdList;
    queue = {"zyrecraft.versus_experience", "zyrecraft.gold_chest"};
    const int saves = Profile().GetSaveNum();
    Script::Run("wait 1");
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(Profile().GetSaveNum(), saves);
    EXPECT_EQ(Profile().AnalysisManager->GetPackageBuy(7), 0);
    Device().internetReachable = true;
    Script::Step();
    EXPECT_EQ(queue, std::vector<std::string>{"zyrecraft.gold_chest"});  // which also needs an account
    EXPECT_EQ(Profile().AnalysisManager->GetPackageBuy(7), 1);
}

TEST_F(StoreTest, ThePackageOfferEquipsItsPack) {
    InterMissionScript::GetInstance()->ShowPackagePush(false);
    CheckLayout();
    Script::Run("wait 0.5\ntap TakeOffer\nuntil labels has complete 5\ntap MsgOk\nwait 0.2\nexpect armor == 3,3,3,3,3");
    EXPECT_EQ(Profile().GetBattleWeaponIDs()[0], RIFLE);
    EXPECT_EQ(Profile().GetItemById(10)->GetCount(), 20);
    EXPECT_FALSE(PackagePushScript::mInstance);
}

// An offer comes up of itself over the page he is clicking: a click in its first moment, before he can have seen it,
// was meant for that page, and neither buys the pack nor closes the offer. After a loss it came up over the mission
// page and took a new player's next clicks.
TEST_F(StoreTest, AnOfferTakesNoClickInItsFirstMoment) {
    InterMissionScript::GetInstance()->ShowPackagePush(false);
    Script::Run("tap TakeOffer\ntap CloseOffer");
    ASSERT_TRUE(PackagePushScript::mInstance) << "closed by a click as it came up";
    EXPECT_FALSE(UIMsgBox::GetInstance()->IsMessageShow()) << "a purchase begun by a click as it came up";
    Script::Run("wait 0.3\ntap CloseOffer\nwait 0.3");
    EXPECT_FALSE(PackagePushScript::mInstance) << "a moment later";
}

// The special offer's damage per second is that of the first weapon of the loadout: its Power by its shots a second.
// A pellet gun's Power counts two pellets there too, as in every menu. Health and its gain read grouped, as the health
// in battle does.
TEST_F(StoreTest, ThePackageOffersDamagePerSecondIsTheFirstWeaponsPowerByItsRate) {
    struct Case {
        int gun;
        int level;
        const char* present;
    };
    // The Sentinel: 20 at 0.15 s; the Doorbreaker at level 4: two pellets of 22.72, shown as 46, at 0.8 s.
    for (const Case& c : {Case{1, 1, "133"}, Case{2, 4, "57"}}) {
        Weapon& gun = *Profile().GetWeaponById(c.gun);
        gun.SetLevel(c.level);
        Profile().SetBattleWeaponID(0, static_cast<int16_t>(c.gun));
        InterMissionScript::GetInstance()->ShowPackagePush(false);
        Script::Run("wait 0.5");
        const Ref<Object> shown = Scene::Find("DPSBars");
        ASSERT_TRUE(shown) << c.gun;
        EXPECT_EQ(shown->Find<gui::Label>("Present")->Text(), c.present) << c.gun;
        EXPECT_EQ(Scene::Find("HPBars")->Find<gui::Label>("Present")->Text(), "1,155") << c.gun;
        EXPECT_EQ(Scene::Find("HPBars")->Find<gui::Label>("Gain")->Text(), "+1,195") << c.gun;
        Script::Run("tap CloseOffer\nwait 0.3");
        ASSERT_FALSE(PackagePushScript::mInstance) << c.gun;
    }
}

TEST_F(StoreTest, AWeaponBoughtAfterItsTrialIsSavedWithItsPayment) {
    PutOnTrial();
    Profile().SetCash(Profile().GetWeaponById(RIFLE)->Price());
    InterMissionScript::GetInstance()->ShowTrialWeaponBuy();
    CheckLayout();
    Script::Run("tap TakeOffer");
    GameApp::GetInstance().Load();
    EXPECT_EQ(Profile().GetCash(), 0);
    EXPECT_EQ(Profile().GetWeaponById(RIFLE)->Level(), 1);
    EXPECT_EQ(Profile().GetCurrentCustomize().mWeaponIdArray, (Ids{RIFLE, 1, 0}));
}

TEST_F(StoreTest, TheItemOfferEquipsWhatIsBoughtAndStartsTheLevel) {
    Profile().SetCash(1000);
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    CheckLayout();
    Script::Run(
        "tap Item6/Purchase\nexpect potions == 0,0,6\nexpect cash == 600\ntap Go\nuntil scene != ShopAndCustomize2 5");
}

// "Skill recharge +40% for 45 s." once left its "s." alone under the rest.
TEST_F(StoreTest, TheItemOfferKeepsTheLastWordOfEveryItemInCompany) {
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    Script::Run("wait 0.5");
    ASSERT_TRUE(ItemPushScript::mInstance);
    ItemGoodsScript& cell = *ItemPushScript::mInstance->Owner().GetComponentInChildren<ItemGoodsScript>();
    const gui::Label& detail = *cell.Owner().Find<gui::Label>("Detail");
    const int width = ItemPushScript::mInstance->Owner().FindDescendant("OfferedItem")->Find<gui::Label>("Detail")->Width();
    using enum EUserLanguage;
    for (const EUserLanguage language : {ENGLISH, FRENCH, GERMAN, SPANISH, RUSSIAN}) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        for (const ShopItem& pack : ShopItemManager::GetInstance().GetShopItemList()) {
            cell.Init(pack.GetItemID());
            const gui::TextLayout& layout = detail.Layout();
            if (layout.lines.size() < 2) continue;
            const gui::TextLayout::Line& last = layout.lines.back();
            const bool inCompany = std::any_of(layout.characters.begin() + static_cast<std::ptrdiff_t>(last.begin),
                                               layout.characters.begin() + static_cast<std::ptrdiff_t>(last.end),
                                               [](const auto& character) { return character.code == U' '; });
            // A long word may stand alone; a unit or a figure under the rest reads as an afterthought.
            EXPECT_TRUE(inCompany || last.width >= static_cast<float>(width) / 3) << EnumName(language) << ": " << detail.Text();
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(ENGLISH);
}

// Each offered item goes by the name the shop gives it, on one line in every language, and its detail is read whole:
// a bullet icon and "Damage +50% for 30 s." alone could not be matched with the shop's goods.
TEST_F(StoreTest, TheItemOfferNamesEachItemAsTheShopDoes) {
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    Script::Run("wait 0.5");
    ASSERT_TRUE(ItemPushScript::mInstance);
    ItemGoodsScript& cell = *ItemPushScript::mInstance->Owner().GetComponentInChildren<ItemGoodsScript>();
    const Ref<gui::Label> name = cell.Owner().Find<gui::Label>("Name");
    ASSERT_TRUE(name);
    const gui::Label& detail = *cell.Owner().Find<gui::Label>("Detail");
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        std::vector<int> offered;
        for (const ShopItem& pack : ShopItemManager::GetInstance().GetShopItemList()) {
            if (pack.GetItemID() == 0 || Contains(offered, pack.GetItemID())) continue;  // a larger pack of a flask
            offered.push_back(pack.GetItemID());
            cell.Init(pack.GetItemID());
            const std::string trace = std::string(EnumName(language)) + ": " + name->Text();
            const std::string shopName = Localize(pack.GetName());
            // A flask's pack size is left to the amount beside the icon.
            EXPECT_TRUE(!name->Text().empty() && shopName.starts_with(name->Text())) << trace << " / " << shopName;
            EXPECT_FALSE(name->Text().ends_with(")")) << trace;
            EXPECT_FALSE(name->Layout().cutOff) << trace;
            EXPECT_EQ(name->Layout().lines.size(), 1u) << trace;
            EXPECT_FALSE(detail.Layout().cutOff) << trace << ", " << detail.Text();
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// Bought at the offer, "x3" beside a medkit read as three medkits for this battle; each item gives one use a battle,
// and the offer says so in every language, on its one line.
TEST_F(StoreTest, TheItemOfferSaysAPackIsOneUseABattle) {
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    Script::Run("wait 0.5");
    ASSERT_TRUE(ItemPushScript::mInstance);
    const Ref<gui::Label> uses = ItemPushScript::mInstance->Owner().FindDescendant("Uses")->GetComponent<gui::Label>();
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        CheckLayout();
        EXPECT_EQ(uses->Text(), Localize("LOC_OFFER_ITEMS_USES")) << EnumName(language);
        EXPECT_TRUE(HasText(uses->Text(), "x3")) << EnumName(language);
        EXPECT_EQ(uses->Layout().lines.size(), 1u) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// A new player has the 15 mithril of one revive. At the offer, a Rage for 6 left him 9, and the revive he was offered
// when he fell said only that he had too little. A mithril price that leaves less than the battle's first revive costs
// says what it leaves; a purchase tells the other prices what they leave now.
TEST_F(StoreTest, TheItemOfferSaysWhenAMithrilPriceLeavesTooLittleForARevive) {
    constexpr int BARRIER = 19, RAGE = 24, MEDKIT = 6;  // 4 and 6 mithril, 400 gold
    struct Case {
        int mithril, item;
        const char* note;  // none when empty
    };
    const Case cases[] = {
        {15, BARRIER, "Leaves 11 mithril: a revive costs 15."},
        {15, RAGE, "Leaves 9 mithril: a revive costs 15."},
        {19, BARRIER, ""},  // 15 left: the revive is still his
        {6, RAGE, "Leaves 0 mithril: a revive costs 15."},
        {5, RAGE, ""},  // he cannot pay it
        {15, MEDKIT, ""},  // paid in gold
    };
    Profile().SetCash(1000);
    const std::vector<Ref<ItemGoodsScript>> cells = OpenedOfferCards();
    ASSERT_EQ(cells.size(), 3u);
    const auto note = [&](int cell) { return cells[cell]->Owner().Find<gui::Label>("ReviveNote"); };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} mithril, item {}", c.mithril, c.item));
        Profile().SetMithril(c.mithril);
        cells[0]->Init(c.item);
        ASSERT_TRUE(note(0));
        EXPECT_EQ(note(0)->Owner().ActiveInHierarchy(), *c.note != 0);
        if (*c.note) {
            EXPECT_EQ(note(0)->Text(), c.note);
        }
    }

    Profile().SetMithril(19);
    cells[0]->Init(BARRIER);
    cells[1]->Init(RAGE);
    cells[2]->Init(MEDKIT);
    for (const auto& [cell, name] : {std::pair{0, "Barrier"}, std::pair{1, "Rage"}, std::pair{2, "Medkit"}})
        cells[cell]->Owner().SetName(name);
    EXPECT_FALSE(note(0)->Owner().ActiveInHierarchy());
    EXPECT_TRUE(note(1)->Owner().ActiveInHierarchy());
    CheckLayout();
    Script::Run("tap Medkit/Purchase\nwait 0.3");
    EXPECT_TRUE(note(1)->Owner().ActiveInHierarchy()) << "gold leaves the mithril as it was";
    Script::Run("tap Barrier/Purchase\nwait 0.3\nexpect mithril == 15");
    EXPECT_FALSE(note(0)->Owner().ActiveInHierarchy()) << "bought";
    EXPECT_EQ(note(1)->Text(), "Leaves 9 mithril: a revive costs 15.");
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        cells[1]->ShowReviveNote();
        CheckLayout();
        EXPECT_TRUE(HasText(note(1)->Text(), "9") && HasText(note(1)->Text(), "15")) << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// Played by hand, the offer held out a flask he had four of as though he had none, and he could not tell that one of
// them would go into the battle by itself. Each card says what he has of its item, a flask's that one goes into each
// battle, and nothing of an item he has none of; a purchase counts in what it brought. An item in a slot says which
// key uses it in battle: a player who bought three medkits read the "3" on the bar's third slot, its key, as the three
// he had, and pressed 1 for it.
TEST_F(StoreTest, TheItemOfferSaysWhatHeHasOfEachItem) {
    constexpr int DAMAGE_FLASK = 1, BARRIER = 19, MEDKIT = 6;  // 1,500 gold, 4 mithril, 400 gold
    Profile().GetItemById(DAMAGE_FLASK)->SetCount(4);
    Profile().GetItemById(BARRIER)->SetCount(2);
    Profile().GetItemById(MEDKIT)->SetCount(0);
    Profile().SetBattleItemID(2, BARRIER);
    Profile().SetCash(2000);
    const std::vector<Ref<ItemGoodsScript>> cells = OpenedOfferCards();
    ASSERT_EQ(cells.size(), 3u);
    const std::array ids{DAMAGE_FLASK, BARRIER, MEDKIT};
    for (int cell = 0; cell < 3; ++cell) {
        cells[cell]->Init(ids[cell]);
        cells[cell]->Owner().SetName("Offered" + std::to_string(ids[cell]));
    }
    const auto note = [&](int cell) { return cells[cell]->Owner().Find<gui::Label>("Owned"); };
    ASSERT_TRUE(note(0));
    EXPECT_TRUE(note(0)->Owner().ActiveInHierarchy());
    EXPECT_EQ(note(0)->Text(), "You have 4: one goes into each battle by itself.");
    EXPECT_TRUE(note(1)->Owner().ActiveInHierarchy());
    EXPECT_EQ(note(1)->Text(), "You have 2. In battle, press 3.");
    EXPECT_FALSE(note(2)->Owner().ActiveInHierarchy()) << "he has none";
    CheckLayout();

    Script::Run("tap Offered1/Purchase\nwait 0.3\nexpect cash == 500");
    EXPECT_EQ(note(0)->Text(), "You have 5: one goes into each battle by itself.");
    Script::Run("tap Offered6/Purchase\nwait 0.3\nexpect cash == 100");
    EXPECT_TRUE(note(2)->Owner().ActiveInHierarchy());
    EXPECT_EQ(note(2)->Text(), "You have 3. In battle, press 2.") << "the last empty slot";

    // In every language the notes hold the count, whole, on at most two lines, clear of what is beside them.
    for (const EUserLanguage language : EnumValues<EUserLanguage>()) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        for (int cell = 0; cell < 3; ++cell) cells[cell]->ShowOwnedNote();
        CheckLayout();
        for (const auto& [cell, count] : {std::pair{0, "5"}, std::pair{1, "2"}, std::pair{2, "3"}}) {
            const std::string trace = std::string(EnumName(language)) + ": " + note(cell)->Text();
            EXPECT_TRUE(HasText(note(cell)->Text(), count)) << trace;
            if (cell == 2) {
                EXPECT_TRUE(HasText(note(cell)->Text(), "2")) << trace << ": its key";
            }
            EXPECT_FALSE(note(cell)->Layout().cutOff) << trace;
            EXPECT_LE(note(cell)->Layout().lines.size(), 2u) << trace;
        }
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

// Esc closes the offer as its close button does, and the level is not started. The button wears the key's cap, and an
// Esc pressed as the offer comes up, meant for the loading that the player looked for, leaves it up for him to see.
TEST_F(StoreTest, EscClosesTheItemOffer) {
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    for (int frame = 0; frame < 60 && !ItemPushScript::mInstance; ++frame) Script::Run("wait 0.016");
    ASSERT_TRUE(ItemPushScript::mInstance);
    Script::Run("wait 0.1\nkey escape press\nwait 0.1");
    ASSERT_TRUE(ItemPushScript::mInstance) << "an Esc pressed as it came up closed it";
    const Ref<Object> cap = ItemPushScript::mInstance->Owner().FindDescendant("CloseOffer")->FindDescendant("Key");
    ASSERT_TRUE(cap);
    EXPECT_TRUE(cap->ActiveInHierarchy());
    EXPECT_EQ(cap->GetComponentInChildren<gui::Label>()->Text(), "ESC");
    Script::Run("wait 0.5\nkey escape press\nwait 0.5\nexpect scene == ShopAndCustomize2");
    EXPECT_FALSE(ItemPushScript::mInstance);
}

TEST_F(StoreTest, QuittingFromTheItemOfferKeepsWhatWasBought) {
    Profile().SetCash(1000);
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    Script::Run("wait 0.5\ntap Item6/Purchase");
    const int count = Profile().GetItemById(6)->GetCount();
    ASSERT_GT(count, 0);
    Engine::Shutdown();

    Profile().Init();
    GameApp::GetInstance().Load();
    EXPECT_EQ(Profile().GetItemById(6)->GetCount(), count);
    EXPECT_EQ(Profile().GetCash(), 600);
    EXPECT_EQ(Profile().GetBattleItemIDs(), (Ids{0, 0, 6}));
}

TEST_F(StoreTest, ATrialWeaponCanBeTaken) {
    Profile().SetTodayCanTrail(true);
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    const int offered = Profile().GetTrialWeaponID();
    CheckLayout();
    Script::Run("tap TakeOffer\nuntil weapon == " + std::to_string(offered) + " 10");
    EXPECT_EQ(Profile().GetTrialWeaponBuyID(), offered);
}

TEST_F(StoreTest, ATrialWeaponCanBeRefused) {
    Profile().SetTodayCanTrail(true);
    MissionSelectUIScript::m_Instance->StartLevelOrOffer();
    Script::Run(
        "wait 0.5\ntap CloseOffer\nwait 0.5\ntap MsgOk\nuntil scene != ShopAndCustomize2 5\nuntil weapon == 1 10");
    EXPECT_LT(Profile().GetTrialWeaponBuyID(), 1);
}

// Back from a battle, the hub makes the offer that the battle's result page asked for, and only that one.
TEST_F(StoreTest, BackFromABattleTheHubMakesTheOfferAskedFor) {
    const auto comeBack = [] {
        LoadingUIScript::GetInstance()->StartLoading("LOC_TIP_LEVEL_FIRST", "LOC_TIP_RANDOM_1");
        GameWorld::LoadLevel(SceneName::HUB, ELevelType::MENU);
        Script::StepUntil([] { return InterMissionScript::GetInstance() && !LoadingUIScript::mInstance->IsLoading(); },
                          10, "the hub");
        Script::Run("wait 0.5");
    };
    ResultPageUI::IsGoToExpertPackage = true;
    ResultPageUI::IsGoToTrialWeaponBuy = true;  // waits for a visit without a package offer
    comeBack();
    ASSERT_TRUE(PackagePushScript::mInstance);
    EXPECT_TRUE(Contains(gui::Inspection::Labels(), Localize("LOC_IAP_PACKETS_2")));
    EXPECT_TRUE(Scene::FindComponents<WeaponTrialScript>().empty());

    PutOnTrial();
    comeBack();
    EXPECT_FALSE(PackagePushScript::mInstance);
    EXPECT_EQ(Scene::FindComponents<WeaponTrialScript>().size(), 1u);
    EXPECT_FALSE(ResultPageUI::IsGoToTrialWeaponBuy);

    ResultPageUI::IsGoToShop = ResultPageUI::IsGoToIap = true;
    comeBack();
    EXPECT_EQ(InterMissionScript::GetInstance()->CurrentPage, InterMissionPageType::Shop);
    ASSERT_TRUE(Shop().Owner().ActiveInHierarchy());
    EXPECT_EQ(Shop().CurrentPage, IapType::Package);
    EXPECT_FALSE(ResultPageUI::IsGoToShop || ResultPageUI::IsGoToIap);
}

// Passing an offer up leaves the profile as it was and the player where he was.
TEST_F(StoreTest, EveryOfferCanBeRefused) {
    Profile().SetCash(50000);
    Profile().SetMithril(1000);
    PutOnTrial();
    Profile().SetLastestBuyWeaponID(1);
    const std::vector<std::pair<std::string, std::function<void()>>> offers{
        {"package", [] { InterMissionScript::GetInstance()->ShowPackagePush(false); }},
        {"trial sale", [] { InterMissionScript::GetInstance()->ShowTrialWeaponBuy(); }},
        {"items", [] { MissionSelectUIScript::m_Instance->StartLevelOrOffer(); }},
        {"upgrade", [] { Script::Run("tap CustomButton"); }},
    };
    for (const auto& [offer, open] : offers) {
        open();
        Script::Run("wait 0.5\ntap CloseOffer\nwait 0.3");
        // The upgrade asks whether to pass such a bargain up.
        if (UIMsgBox::GetInstance()->GetCurrentMessageEventID() == UIMsgBox::EVENT_GIVE_UP_WEAPON_UPGRADE_FAVORABLE) {
            Script::Run("tap MsgOk\nwait 0.3");
        }
        EXPECT_FALSE(Scene::Find("CloseOffer")) << offer;
        EXPECT_EQ(Scene::Name(), "ShopAndCustomize2") << offer;
    }
    EXPECT_EQ(Profile().GetCash(), 50000);
    EXPECT_EQ(Profile().GetMithril(), 1000);
    EXPECT_EQ(Profile().GetWeaponById(RIFLE)->Level(), Global::EQUIP_STATE_UNLOCKED);
    EXPECT_EQ(Profile().GetWeaponById(1)->Level(), 1);
    EXPECT_EQ(Profile().GetBattleItemIDs(), (Ids{0, 0, 0}));
    EXPECT_EQ(Profile().GetWeaponUpgradePushID(), -1);
}

// The plan's regular price, struck through, is grouped as every other price; once the plan is taken, the loadout behind
// the upgraded window reads the new level and Power, before its slot is touched.
TEST_F(StoreTest, AnUpgradePlanRaisesSeveralLevelsAndTheLoadoutShowsThemAtOnce) {
    const Weapon& gun = *Profile().GetWeaponById(1);
    Profile().SetMithril(1000);
    Profile().SetLastestBuyWeaponID(1);
    Script::Run("tap CustomButton\nwait 1");
    CheckLayout();
    const auto text = [](const std::string& path) { return Scene::Find(path)->GetComponent<gui::Label>()->Text(); };
    const int regular = gun.GetUpgradePriceToLevel(1, 6);
    ASSERT_GE(regular, 1000);
    EXPECT_EQ(text("Plan01/Regular"), GroupedText(regular));
    Script::Run("tap NextPlan\nwait 1\ntap Plan01/TakeOffer\nwait 0.5");
    EXPECT_EQ(gun.Level(), 6);
    EXPECT_LT(Profile().GetMithril(), 1000);

    EXPECT_TRUE(HasText(text("Weapon0/Name"), "LV 6")) << text("Weapon0/Name");
    const std::string power = std::to_string(CeilToInt(gun.GetFinalDamageInUI(*Profile().playerSkill)));
    const Object& status = InterMissionScript::GetInstance()->StatusObj->Owner();
    EXPECT_TRUE(HasText(status.Find<gui::Label>("Value0")->Text(), "]" + power + "[")) << power;
}

// A plan's mithril price reads on from its struck regular price, on the same line, and stands in no box of the look of
// the player's own balance at the top of the hub: drawn so, a new player read the price as the gems he held.
TEST_F(StoreTest, AnUpgradePlansPriceReadsOnFromTheStruckPriceNotAsTheBalance) {
    Profile().SetMithril(15);
    Profile().SetLastestBuyWeaponID(1);
    Script::Run("tap CustomButton\nwait 1");
    // The sprites of the boxes that a label stands in.
    const auto boxes = [](const Object& label) {
        std::vector<std::string> sprites;
        for (Ref<Object> at = label.Parent(); at; at = at->Parent()) {
            if (const Ref<gui::Sprite> sprite = at->GetComponent<gui::Sprite>()) sprites.push_back(sprite->SpriteName());
        }
        return sprites;
    };
    const Ref<Object> balance = Scene::Find("MoneyStatus/Mithril/Amount");
    const Ref<Object> price = Scene::Find("Plan00/Price/Amount");
    const Ref<Object> regular = Scene::Find("Plan00/Regular");
    ASSERT_TRUE(balance && price && regular);
    ASSERT_FALSE(boxes(*balance).empty());
    const std::string balanceBox = boxes(*balance).front();
    for (const std::string& sprite : boxes(*price)) EXPECT_NE(sprite, balanceBox) << "the price in a balance's box";
    EXPECT_NEAR(price->Position().y, regular->Position().y, 1);
    EXPECT_GT(price->Position().x, regular->Position().x);
    const int mithril = CeilToInt(Profile().GetWeaponById(1)->GetUpgradePriceToLevel(1, 4) / 1000.0f * 0.7f);
    EXPECT_TRUE(HasText(price->GetComponent<gui::Label>()->Text(), "]" + std::to_string(mithril) + "["));
}

// The loading tip that a weapon can still be upgraded is shown while any owned one can, also one that stands in no slot
// of the loadout: it tells the way that reaches any of them, by the words of the Loadout tab and of the Upgrade button,
// in every language, for the finger and the mouse, and the way holds for a weapon out of the loadout.
TEST_F(StoreTest, TheUpgradeTipTellsAWayThatReachesAWeaponOutOfTheLoadout) {
    constexpr int SHOTGUN = 2;
    for (const Ref<Weapon>& gun : Profile().GetBattleWeapons()) gun->SetLevel(Global::MAX_LEVEL_WEAPONW);
    Weapon& spare = *Profile().GetWeaponById(SHOTGUN);
    spare.SetLevel(1);
    ASSERT_FALSE(Contains(Profile().GetBattleWeaponIDs(), SHOTGUN));
    ASSERT_TRUE(Profile().HaveWeaponToUpgrade());
    for (const char* code : {"en", "zh-Hans", "fr", "de", "es", "zh-Hant", "ko", "ja", "ru"}) {
        Script::Run(fmt::format("language {}", code));
        for (const char* key : {"LOC_TIP_UPGRADE", "LOC_TIP_UPGRADE_KEYS"}) {
            const std::string tip = Localize(key);
            for (const char* words : {"LOC_HUB_LOADOUT", "LOC_HUB_UPGRADE"}) {
                EXPECT_TRUE(HasText(tip, Localize(words))) << code << " " << key << ": " << tip;
            }
        }
    }
    Script::Run("language en");
    Profile().SetCash(10000);
    Script::Run("tap CustomButton\nwait 1\ndismiss\ntap Weapon0\nwait 0.5\ntap Owned_weapons_2\nwait 0.3\ntap Upgrade\n"
                "wait 0.5");
    EXPECT_EQ(spare.Level(), 2);
}

// The Doorbreaker's Power reads the same in the shop, its upgrade offer and the upgraded window: a shot counts two
// pellets everywhere.
TEST_F(StoreTest, AShotgunsPowerReadsAlikeInTheShopTheOfferAndTheUpgradedWindow) {
    constexpr int SHOTGUN = 2;
    Weapon& gun = *Profile().GetWeaponById(SHOTGUN);
    gun.SetLevel(1);
    const auto shown = [](float damage) { return std::to_string(static_cast<int>(std::ceil(damage))); };
    const std::string atLevel1 = shown(gun.SimpleDamage());
    ASSERT_EQ(atLevel1, shown(Equipment::FiguresOfWeapon(SHOTGUN).power)) << "the shop's own figure";
    Profile().SetMithril(1000);
    Profile().SetLastestBuyWeaponID(SHOTGUN);
    Script::Run("tap CustomButton\nwait 1");
    // A label by the name of an object of the window and its path from there.
    const auto text = [](const std::string& inWindow, const std::string& path) {
        const Ref<Object> found = Scene::Find(inWindow);
        const Ref<Object> shown = found ? found->Find(path) : Ref<Object>();
        EXPECT_TRUE(shown) << inWindow << " " << path;
        return shown ? shown->GetComponent<gui::Label>()->Text() : "";
    };
    EXPECT_EQ(text("DamageBars", "Present"), atLevel1);
    const int goal = gun.Level() + Global::WEAPON_UPGRADE_PUSH_UP_LEVELS[0];
    // The gain is told between the rounded figures, so that the two add up to what the gun reads after.
    const float gain = std::ceil(gun.ShownDamageByLevel(goal)) - std::ceil(gun.SimpleDamage());
    EXPECT_FLOAT_EQ(gun.ShownDamageByLevel(goal), 2 * gun.GetDamageByLevel(goal));
    EXPECT_EQ(text("DamageBars", "Gain"), "+" + shown(gain));
    Script::Run("tap Plan00/TakeOffer\nwait 2.5");
    ASSERT_EQ(gun.Level(), goal);
    EXPECT_EQ(text("LevelUpDone", "../Damage/Value"), atLevel1);
    EXPECT_EQ(text("LevelUpDone", "../Damage/Gained"), "+" + shown(gain));
    EXPECT_EQ(shown(gun.SimpleDamage()), shown(Equipment::FiguresOfWeapon(SHOTGUN).power));
}

// The offer before a battle fills the slots that have nothing to use: a slot whose heals are used up asks for a heal,
// as an empty one does.
TEST_F(StoreTest, TheStockUpOfferTreatsAUsedUpSlotAsEmpty) {
    constexpr int HEAL = 6;  // the first heal, for a soldier below 2,500 hit points
    const int damage = ItemPushScript::GetDamagePotionPushID();
    struct Slot {
        int id;
        int count;
    };
    struct Case {
        const char* name;
        std::array<Slot, 3> slots;
        std::array<std::pair<int, int>, 3> offered;  // each an id range, first to last
    };
    const std::pair<int, int> special{18, 26}, anyFlask{1, 3}, damageOrGold{1, 2}, heal{HEAL, HEAL};
    const std::pair<int, int> power{damage, damage}, goldFlask{3, 3};
    const std::vector<Case> cases{
        {"heals used up, nothing else", {{{HEAL, 0}, {0, 0}, {0, 0}}}, {{power, heal, special}}},
        {"heals used up beside a damage potion", {{{HEAL, 0}, {damage, 2}, {0, 0}}}, {{special, heal, anyFlask}}},
        {"heals left beside an empty slot", {{{HEAL, 2}, {0, 0}, {0, 0}}}, {{special, power, anyFlask}}},
        {"one empty slot with the heals used up", {{{HEAL, 0}, {damage, 2}, {1, 1}}}, {{damageOrGold, heal, goldFlask}}},
        {"one empty slot, both left", {{{HEAL, 1}, {damage, 1}, {0, 0}}}, {{damageOrGold, special, goldFlask}}},
    };
    ASSERT_EQ(ItemPushScript::GetHPPotionPushID(), HEAL);
    for (const Case& c : cases) {
        for (int slot = 0; slot < 3; ++slot) {
            Profile().SetBattleItemID(slot, c.slots[slot].id);
            if (c.slots[slot].id != 0) Profile().GetItemById(c.slots[slot].id)->SetCount(c.slots[slot].count);
        }
        for (int draw = 0; draw < 8; ++draw) {
            const std::vector<int> offer = ItemPushScript::GetNeedItemList();
            ASSERT_EQ(offer.size(), 3u) << c.name;
            for (int place = 0; place < 3; ++place) {
                EXPECT_GE(offer[place], c.offered[place].first) << c.name << " " << place;
                EXPECT_LE(offer[place], c.offered[place].second) << c.name << " " << place;
            }
        }
    }
}

}  // namespace
}  // namespace zy
