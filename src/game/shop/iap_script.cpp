/*
 * Builds and runs the screen of the purchase shop: a carousel of cells with one bar each, and two
 * overlays, for the materials of a chest and for those it gave. ChangePage destroys the old cells
 * and builds new ones from the data sheets; Update then polls the waits for prices and for the
 * purchase, arranges the cells while they move and selects the centred one. A purchase holds its
 * cell in buyingIapGoods until WaitIAPResultEnd. A material chest first passes
 * ShowAllMaterialPage, CorfirmBuyMaterial and a server check, and VoidServerCheckSuccess then asks
 * the store. A cell's row is also its index in m_Goods and m_Bars.
 */
#include "game/shop/iap_script.h"

#include <array>
#include <utility>

#include "base/text.h"
#include "engine/core/fields.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_material_info.h"
#include "game/companions/zy_void_online_process.h"
#include "game/companions/zy_void_menu_script.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/localization_manager.h"
#include "game/fx/audio_name.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/shop/scroll_equips_script.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "game/services/android_plugin_script.h"
#include "game/shop/iap_goods_script.h"
#include "game/shop/daily_bonus_manager.h"
#include "game/shop/mithril_rewards_script.h"
#include "game/shop/ui_daily_reward_info.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::PlayMenuSound;
using PlayerContext::DeviceProfile;

// Compared letter for letter with the currency column of the sheets, so it has to keep the
// spelling used there.
constexpr const char* REAL_MONEY = "dollor";
// The amounts that have a badge, by its number. The first is the plain bundle, which has none.
constexpr std::array MITHRIL_BADGES{100, 240, 720, 1800, 6600, 15000, 36000};
constexpr std::array GOLD_BADGES{100000, 550000, 1200000, 7000000, 16000000, 27000000, 100000000};

// The amount's position in its list is the badge's number, which also picks the text: 1800 mithril
// is number 3, so it gets LOC_IAP_DISCOUNT_3, coloured, on redline1. Number 0 hides the badge,
// while a negative number returns with the cell's badge untouched.
void ShowBadge(IapGoodsScript& goods, bool isGold, int amount) {
    const int number = IndexOf(isGold ? GOLD_BADGES : MITHRIL_BADGES, amount);
    if (number == 0 && goods.BonusObject) goods.BonusObject->SetActive(false);
    if (number <= 0) return;
    const bool standsOut = number == 3 || number == 6;
    const std::string text = Localize((isGold ? "LOC_GOLD_DISCOUNT_" : "LOC_IAP_DISCOUNT_") + std::to_string(number));
    if (goods.BonusBackground) goods.BonusBackground->SetSpriteName(standsOut ? "redline1" : "redline");
    if (goods.BonusLabel) goods.BonusLabel->SetText(standsOut ? "[fffc00]" + text + "[-]" : text);
}

// The chest for the rarest group of materials of which only some are wished for; RookiePack for none.
IapPackageType WishedChest() {
    // The order follows what ShowAllMaterialPage lists for each chest: group 3 is in the gold
    // chest alone, group 1 in silver and gold, groups 0 and 2 in each. With groups 3 and 0 both
    // partly wished, the answer is thus the gold chest, which covers both.
    const auto isPartlyWished = [](int group) { return !ZyVoidDataManager::IsAllOrNoWishInGroup(group); };
    if (isPartlyWished(3)) return IapPackageType::GoldChest;
    if (isPartlyWished(1)) return IapPackageType::SilverChest;
    return isPartlyWished(0) || isPartlyWished(2) ? IapPackageType::CopperChest : IapPackageType::RookiePack;
}

// Both kinds sold for real money must have their prices. Gold is left out, as its price is in
// mithril and comes from the sheet.
bool ArePricesKnown() {
    const MithrilRewardsScript& catalog = *MithrilRewardsScript::Instance;
    return catalog.IsLocalizedPriceInitialized(IapType::Mithril) &&
           catalog.IsLocalizedPriceInitialized(IapType::Package);
}

}  // namespace

ZY_COMPONENT(IapScript);

// The instance is recorded by OnCreate and not here, so the check depends on OnCreate having run
// for the earlier screen.
void IapScript::CreateHidden() {
    if (!mInstance) Instantiate(TEMPLATE_PATH, Vector3{0, -1000, 0})->SetActive(false);
}

void IapScript::Describe(Fields& f) {
    f("ItemPageSprite", ItemPageSprite)("MithrilPageSprite", MithrilPageSprite)("GoldPageSprite", GoldPageSprite);
    f("GoodsList", GoodsList)("GoodsTemplate", GoodsTemplate)("PacketsTemplate", PacketsTemplate);
    f("GoodsSpace", GoodsSpace)("PacketSpace", PacketSpace)("StartPosition", StartPosition);
    f("GoodsBars", GoodsBars)("BarTemplate", BarTemplate)("ExitButton", ExitButton);
    f("PointLeft", PointLeft)("PointLeftMiddle", PointLeftMiddle)("PointMiddle", PointMiddle);
    f("PointRightMiddle", PointRightMiddle)("PointRight", PointRight)("FreeMithrilGoods", FreeMithrilGoods);
    f("AllMaterialListObj", AllMaterialListObj)("AllMaterialList", AllMaterialList);
    f("AllMaterialItemTemplate", AllMaterialItemTemplate)("allMaterialLineTwo", allMaterialLineTwo);
    f("materialAddObjectList", materialAddObjectList)("materialAmountObjectList", materialAmountObjectList);
    f("MaterialIapChestPrice", MaterialIapChestPrice);
    f("ComfirmBuyMaterial", ComfirmBuyMaterial)("CloseBuyMaterial", CloseBuyMaterial);
    f("MaterialChestObj", MaterialChestObj)("MaterialPanel", MaterialPanel)("MaterialTemplate", MaterialTemplate);
    f("MaterialChestOkButton", MaterialChestOkButton);
}

void IapScript::OnCreate() {
    mInstance = *this;
    mCenterOnChild = GoodsList->GetComponent<gui::CenterOnChild>();
    // The two listeners frame a movement: the start of a drag sets needUpdate and the end of the
    // centring clears it, so the cells are arranged each frame only in between.
    mCenterOnChild->onFinished.Add(*this, &IapScript::DragFinished);
    GoodsList->GetComponent<gui::DragPanel>()->onMoveStarted.Add(*this, &IapScript::SetNeedUpdate);
    // The tabs are clicked on the parents of their sprites. OnClickButton compares with the same
    // parents, so the two must change together.
    gui::BindClick(*this, &IapScript::OnClickButton,
                   {ItemPageSprite->Owner().Parent(), MithrilPageSprite->Owner().Parent(),
                    GoldPageSprite->Owner().Parent(), ExitButton, ComfirmBuyMaterial, CloseBuyMaterial,
                    MaterialChestOkButton});
    if (AllMaterialListObj) AllMaterialListObj->SetActive(false);
    if (MaterialChestObj) MaterialChestObj->SetActive(false);
}

// The page is built before prices are looked at, so that ShowLocalizedPrice finds its cells. If
// the page is already open, ChangePage does nothing, but the connection and the prices are still
// checked. Without a connection no prices are asked for, and OK on the message closes the screen.
void IapScript::OpenPage(IapType type) {
    Owner().SetActive(true);
    ChangePage(type);
    if (!GameApp::GetInstance().IsConnectedToInternet()) {
        UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_MESSEGE_6"), UIMsgBox::TYPE_CONFIRM,
                                             UIMsgBox::IAP_NO_INTERNET_CONNET);
    } else if (Store::ReportsPrices()) {
        ArePricesKnown() ? ShowLocalizedPrice() : WaitIAPInfoStart();
    }
}

Ref<gui::Sprite> IapScript::TabOf(IapType page) const {
    switch (page) {
        case IapType::Package: return ItemPageSprite;
        case IapType::Mithril: return MithrilPageSprite;
        case IapType::Gold: return GoldPageSprite;
        default: return nullptr;
    }
}

// The old tab is found through CurrentPage, so it must be reset before CurrentPage changes;
// BuildBundles and TakeScrollOffset read the new value, so they come after. Changing to Nothing
// just clears the page.
void IapScript::ChangePage(IapType page) {
    if (page == CurrentPage) return;
    ClearPage();
    if (const auto tab = TabOf(CurrentPage)) tab->SetSpriteName("type_n");
    if (const auto tab = TabOf(page)) tab->SetSpriteName("type_u");
    CurrentPage = page;
    needUpdate = true;
    if (page == IapType::Package) BuildPackages();
    if (page == IapType::Mithril || page == IapType::Gold) BuildBundles();
    GoodsBars->Reposition();

    GoodsList->GetComponent<gui::DragPanel>()->ResetPosition();
    // Called once, and after BuildPackages: it clears the IsGoto flags, of which BuildPackages
    // still needs IsGotoMaterialChest. The same offset is then added to each cell, which keeps
    // their spacing.
    const Vector3 offset{TakeScrollOffset(), StartPosition.y, StartPosition.z};
    for (const auto& goods : m_Goods) goods->Owner().SetLocalPosition(goods->Owner().LocalPosition() + offset);
    mCenterOnChild->Recenter();
    ArrangeGoods();
}

void IapScript::ClearPage() {
    if (FreeMithrilGoods) {
        FreeMithrilGoods->Owner().SetActive(false);
        FreeMithrilGoods->Owner().SetLocalPosition({-GoodsSpace, 0, 0});
    }
    // The list is emptied before its cells are destroyed. The bars go with them, and the last
    // centred cell is forgotten too, or CheckCenter would unselect a destroyed cell and look up
    // its old row among the new bars.
    for (const auto& goods : std::exchange(m_Goods, {})) DestroyNow(Ref<Object>(goods->Owner()));
    gui::DestroyChildren(GoodsBars->Owner());
    m_Bars.clear();
    mLastCenterGoods = nullptr;
}

// Adds a cell and its bar together, which keeps m_Goods and m_Bars in step. The name is numbered
// before the cell joins the list, so the first is Product0. The returned reference is to the
// component and not to the list's entry, so it outlives the growth of the list.
IapGoodsScript& IapScript::AddGoods(const Object& source, float x) {
    const Ref<Object> cell = gui::AddCell(source, *GoodsList);
    cell->SetName("Product" + std::to_string(m_Goods.size()));
    cell->SetLocalPosition({x, 0, 0});
    m_Bars.push_back(gui::AddCell(*BarTemplate, GoodsBars->Owner())->GetComponent<gui::Sprite>());
    return *m_Goods.emplace_back(cell->GetComponent<IapGoodsScript>());
}

void IapScript::BuildBundles() {
    const bool isGold = CurrentPage == IapType::Gold;
    const GameDataTable& sheet =
        GetSheet(DataFileName::IAP_LIST, isGold ? DataSheetName::IAP_GOLD : DataSheetName::IAP_MITRHIL);
    // The last row makes no cell: a sheet of eight rows gives seven bundles, at 0 to 6 times
    // GoodsSpace.
    for (int row = 0; row < sheet.Count() - 1; row++) {
        const float price = sheet.GetFloat(row, BundleColumn::PRICE);
        const int amount = sheet.GetInt(row, BundleColumn::AMOUNT);
        const std::string& productId = sheet.GetString(row, BundleColumn::PRODUCT);
        IapGoodsScript& goods = AddGoods(*GoodsTemplate, static_cast<float>(row) * GoodsSpace);
        // Gold shows the sheet's number as it is, while a mithril bundle gets its text from the
        // store support by product. Only gold cells get an mPrice; the others keep 0.
        goods.Init(row, sheet.GetString(row, BundleColumn::CURRENCY) == REAL_MONEY,
                   isGold ? FloatText(price) : Store::PriceText(price, productId), amount, productId);
        if (isGold) goods.mPrice = price;
        ShowBadge(goods, isGold, amount);
    }
}

void IapScript::BuildPackages() {
    // The flag is only read here. TakeScrollOffset needs it again to bring the same chest to the
    // middle, and clears it then.
    if (IsGotoMaterialChest) IsGotoAllMaterialList = WishedChest();
    const bool hidesColorPack =
        AndroidConstant::version() == AndroidConstant::Version::Kindle && !GameApp::GetInstance().IapColorPackStatus;
    const GameDataTable& sheet = IapPackageData::Sheet();
    float shift = 0;
    for (int row = 0; row < sheet.Count(); row++) {
        const IapPackageData pack = IapPackageData::FromRow(row);
        const bool isHidden = hidesColorPack && pack.PackageType == IapPackageType::ColorPack;
        // A hidden package still gets its cell and bar, since both lists are indexed by row. The
        // shift closes the gap for the rows after it: with a space of 400 and row 3 hidden, row 4
        // lands at -400 + 1600 = 1200, where row 3 would have been.
        if (isHidden) shift = -PacketSpace;
        IapGoodsScript& goods = AddGoods(*PacketsTemplate, shift + static_cast<float>(row) * PacketSpace);
        goods.mPackageData = pack;
        goods.Init(row, sheet.GetString(row, PackageColumn::CURRENCY) == REAL_MONEY,
                   Store::PriceText(sheet.GetFloat(row, PackageColumn::PRICE), pack.ProductID),
                   sheet.GetString(row, PackageColumn::NAME), pack.ProductID);
        goods.Owner().SetActive(!isHidden);
        m_Bars.back()->Owner().SetActive(!isHidden);
    }
}

float IapScript::TakeScrollOffset() {
    // The middle of the view is one package's space from the list's origin.
    const auto offsetTo = [this](IapPackageType type) { return PacketSpace * (1 - static_cast<float>(type)); };
    // Each flag is cleared as it is read, whichever page is opening, so a jump is used up by the
    // next page built. If several are set, the last one tested decides.
    float offset = StartPosition.x;
    if (std::exchange(IsGotoUnlockIAP, false)) offset = offsetTo(IapPackageType::LevelUnlockPack);
    if (std::exchange(IsGotoMaterialChest, false)) {
        const IapPackageType chest = WishedChest();
        // With no partly wished group there is no chest to prefer, so the jump goes to the gold
        // chest.
        offset = offsetTo(chest == IapPackageType::RookiePack ? IapPackageType::GoldChest : chest);
    }
    if (std::exchange(IsGotoColorPack, false)) offset = offsetTo(IapPackageType::ColorPack);
    if (std::exchange(IsGotoEquipmentSuitPackage, false)) offset = offsetTo(IapPackageType::ExpertPack);
    const GameApp& app = GameApp::GetInstance();
    // On the mithril page with the advertisements ready the offset is halved: the default 440
    // becomes 220.
    return CurrentPage == IapType::Mithril && app.AppStatus == 1 && app.isAdInitFinished ? offset / 2 : offset;
}

void IapScript::Update() {
    UpdatePriceWait();
    // A true answer from PollResult ends the wait as a failure; success goes through IAPSuccess
    // instead.
    if (Store::PollResult(mResultWait)) IAPFailed();
    if (needUpdate) ArrangeGoods();
    CheckCenter();
}

void IapScript::UpdatePriceWait() {
    if (!mPriceWait.IsOn()) return;
    // Prices are tested before the time limit, so prices that arrive in the very frame it runs out
    // still count. Both branches end the wait first, or they would run again in the next frame; a
    // timeout also hides the screen.
    if (ArePricesKnown()) {
        WaitIAPInfoEnd();
        ShowLocalizedPrice();
    } else if (mPriceWait.HasTimedOut()) {
        WaitIAPInfoEnd();
        Store::Tell("LOC_MESSEGE_27");
        Owner().SetActive(false);
    }
}

void IapScript::ArrangeGoods() {
    const auto markers =
        gui::CarouselMarkers::At(*PointLeft, *PointLeftMiddle, *PointMiddle, *PointRightMiddle, *PointRight);
    for (const auto& goods : m_Goods) markers.Arrange(goods->Owner());
}

void IapScript::CheckCenter() {
    const Ref<Object> centered = mCenterOnChild->CenteredObject();
    // A hidden centred object counts as none, and the previous cell then stays selected.
    const Ref<IapGoodsScript> goods =
        centered && centered->ActiveSelf() ? centered->GetComponent<IapGoodsScript>() : nullptr;
    if (!goods || goods == mLastCenterGoods) return;
    PlayMenuSound(AudioName::MENU_BOTTON_DRAG);
    // The old cell is unselected before the new one is selected, so that one cell at most can be
    // bought. The first centred cell of a new page has no predecessor, but it plays the sound as
    // well.
    if (mLastCenterGoods) {
        mLastCenterGoods->UnSelect();
        m_Bars[mLastCenterGoods->mIndex]->SetSpriteName("move_n");
    }
    mLastCenterGoods = goods;
    goods->Select();
    m_Bars[goods->mIndex]->SetSpriteName("move_u");
}

void IapScript::OnClickButton(Ref<Object> button) {
    if (button == ExitButton) return Leave();
    if (button == MaterialChestOkButton) {
        PlayMenuSound(AudioName::MENU_BOTTON_OK);
        return MaterialChestObj->SetActive(false);
    }
    if (button == CloseBuyMaterial || button == ComfirmBuyMaterial) {
        PlayMenuSound(AudioName::MENU_BOTTON_OK);
        return button == CloseBuyMaterial ? HideAllMaterialPage() : CorfirmBuyMaterial();
    }
    for (const IapType page : {IapType::Package, IapType::Mithril, IapType::Gold}) {
        // The tab of the open page is skipped, so tapping it makes no sound. After a change the
        // loop runs on harmlessly, as the button matches no other tab.
        if (page == CurrentPage || button != TabOf(page)->Owner().Parent()) continue;
        PlayMenuSound(AudioName::MENU_BOTTON_OK);
        ChangePage(page);
    }
}

// CurrentPage is kept, so opening the same page again finds its cells still built. The menu or the
// equipment shop underneath may show amounts from before a purchase, so whichever is active is
// brought up to date.
void IapScript::Leave() {
    PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
    Owner().SetActive(false);
    if (ZyVoidMenuScript::mInstance && ZyVoidMenuScript::mInstance->Owner().ActiveInHierarchy()) {
        UIMsgBox::GetInstance()->ShowMessage(this, "", UIMsgBox::TYPE_WAIT_ROLLING, UIMsgBox::EVENT_ZYVOID_WAITING);
        ZyVoidMenuScript::TryShow();
    }
    const Ref<ShopUIScript> shop = ShopUIScript::GetInstance();
    if (shop && shop->Owner().ActiveInHierarchy()) shop->ItemList->RefreshAllGoods();
}

void IapScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // Other messages of this screen, such as the waiting ones, are not answered here.
    if (whichMsg.EventId != UIMsgBox::IAP_NO_INTERNET_CONNET || buttonId != UIMsg::UIMsgButton::Ok) return;
    Owner().SetActive(false);
    UIMsgBox::GetInstance()->CloseMessage();
    PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
}

void IapScript::ShowLocalizedPrice() {
    for (const auto& goods : m_Goods) goods->RefreshPrice();
}

void IapScript::WaitIAPInfoStart() {
    UIMsgBox::GetInstance()->ShowMessage(this, Localize("LOC_IAP_PRICECHECK"), UIMsgBox::TYPE_WAIT);
    // The wait runs before the request goes out. Nothing is handed back here: UpdatePriceWait
    // notices the prices by asking the catalog each frame.
    mPriceWait.Start();
    Store::AskForPrices();
}

void IapScript::BuyFromStore(IapGoodsScript& goods) {
    // Comes before the request, as Buy is handed the wait that this starts.
    WaitIAPResultStart(goods);
    Store::Buy(goods.GetProductID(), mResultWait);
}

void IapScript::WaitIAPResultStart(IapGoodsScript& goods) {
    buyingIapGoods = goods;
    UIMsgBox::GetInstance()->ShowMessage(this, "", UIMsgBox::TYPE_WAIT_ROLLING, UIMsgBox::EVENT_IAP_WAIT);
    mResultWait.Start();
}

void IapScript::WaitIAPResultEnd() {
    mResultWait.End();
    buyingIapGoods = nullptr;
}

void IapScript::IAPSuccess(const IapData& data) {
    Store::ReportFirstPurchase();
    WaitIAPResultEnd();
    Store::Tell("LOC_IAP_TIPS_5");
    // Ending the wait has already dropped buyingIapGoods, so the cell is found by the purchase's
    // row. That row fits m_Goods only while the package page is open; on another page there is no
    // cell to mark.
    if (CurrentPage == IapType::Package && data.Type == IapType::Package) m_Goods[data.Index]->ShowOwned();
    PlayMenuSound(AudioName::MENU_BOTTON_BUY);
}

void IapScript::IAPFailed() {
    WaitIAPResultEnd();
    Store::ShowFailure();
}

// Adds each group's cell and then its five materials, in the order 0, 2, 1, 3, which is the order
// in which the grid gets them. Silver adds group 1 and gold also group 3, so the list has 12, 18
// or 24 cells. The chest is held in buyingIapGoods for CorfirmBuyMaterial.
void IapScript::ShowAllMaterialPage(IapGoodsScript& chest) {
    buyingIapGoods = chest;
    AllMaterialListObj->SetActive(true);
    // Both lists are emptied before their cells are destroyed, so that RecheckWishIcon cannot
    // reach an old cell.
    materialInfoList.clear();
    randomMaterialChestInfo.clear();
    gui::DestroyChildren(AllMaterialList->Owner());
    const IapPackageType type = chest.mPackageData.PackageType;
    const int kind = static_cast<int>(type);
    AddGroupCell(0);
    for (int id = 1; id <= 5; ++id) AddSingleCell(id);
    AddGroupCell(2);
    for (int id = 201; id <= 205; ++id) AddSingleCell(id);
    materialAmountObjectList.at(1)->GetComponentInChildren<gui::Label>()->SetText(ZyVoidDataManager::GetIapAmount(kind, 0));
    const bool hasLineTwo = type == IapPackageType::SilverChest || type == IapPackageType::GoldChest;
    if (hasLineTwo) {
        AddGroupCell(1);
        for (int id = 101; id <= 105; ++id) AddSingleCell(id);
    }
    allMaterialLineTwo->SetActive(hasLineTwo);
    ShowChestLine(2, hasLineTwo, kind, 1);
    const bool hasLineThree = type == IapPackageType::GoldChest;
    if (hasLineThree) {
        AddGroupCell(3);
        for (int id = 301; id <= 305; ++id) AddSingleCell(id);
    }
    ShowChestLine(3, hasLineThree, kind, 3);
    AllMaterialList->Reposition();
    MaterialIapChestPrice->SetText(chest.priceString);
}

void IapScript::ShowChestLine(int line, bool shown, int chestKind, int group) {
    // The lookups are checked ones, so both lists need entries up to index 3, even for a chest
    // that hides the lines.
    materialAddObjectList.at(line)->SetActive(shown);
    const Ref<Object> amount = materialAmountObjectList.at(line);
    amount->SetActive(shown);
    if (shown) amount->GetComponentInChildren<gui::Label>()->SetText(ZyVoidDataManager::GetIapAmount(chestKind, group));
}

ZyVoidMaterialInfo& IapScript::AddMaterialCell() {
    const Ref<Object> cell = gui::AddCell(*AllMaterialItemTemplate, AllMaterialList->Owner());
    cell->SetLocalPosition({0, 0, -2});
    return *cell->GetComponent<ZyVoidMaterialInfo>();
}

void IapScript::AddGroupCell(int group) {
    ZyVoidMaterialInfo& cell = AddMaterialCell();
    cell.Owner().SetName("Group" + std::to_string(group));
    randomMaterialChestInfo.emplace_back(cell);
    cell.info->Owner().SetActive(false);
    cell.m_ClickType = ZyVoidMaterialInfo::EClickType::IAP_RANDOM;
    // Holds a group's number here, not a material's. RecheckWishIcon finds the group's cell by it,
    // which is why these cells have a list of their own.
    cell.materialId = group;
    cell.SetRandomIapIcon();
    cell.SetRandomIapIconList();
    cell.CheckWish();
}

void IapScript::AddSingleCell(int materialId) {
    ZyVoidMaterialInfo& cell = AddMaterialCell();
    cell.Owner().SetName("Material" + std::to_string(materialId));
    materialInfoList.emplace_back(cell);
    // Shows how many the player has now, not what the chest gives.
    cell.info->SetNumber(DeviceProfile().GetMaterialNumber(materialId));
    cell.Icon->SetSpriteName(ZyVoidDataManager::GetMaterialIconName(materialId));
    cell.Rarity->SetSpriteName(ZyVoidDataManager::GetMaterialRarityName(materialId));
    cell.materialId = materialId;
    cell.CheckWish();
}

void IapScript::HideAllMaterialPage() { AllMaterialListObj->SetActive(false); }

// Nothing is bought yet: after the login test this only asks the server. The answer leads to
// VoidServerCheckSuccess, which buys, or to IAPFailedInVoidServer. Hiding the list leaves
// buyingIapGoods set, and both later steps rely on that.
void IapScript::CorfirmBuyMaterial() {
    HideAllMaterialPage();
    if (!DeviceProfile().HasLoginOnline()) return ZyVoidOnlineProcess::NotRegistedMessage();
    if (!buyingIapGoods) return IAPFailed();
    WaitPackageCheckStart(*buyingIapGoods);
    ZyVoidDataManager::SendCheckServerRequest();
}

// Does not start mResultWait, whose time is meant for the store's answer; VoidServerCheckSuccess
// starts it.
void IapScript::WaitPackageCheckStart(IapGoodsScript& chest) {
    buyingIapGoods = chest;
    UIMsgBox::GetInstance()->ShowMessage(this, "", UIMsgBox::TYPE_WAIT_ROLLING, UIMsgBox::EVENT_TYPE_NOT_DEFINED);
}

void IapScript::RecheckWishIcon(int group, bool masked) {
    for (const auto& cell : materialInfoList) {
        if (ZyVoidDataManager::GetMaterialGroup(cell->materialId) == group) cell->SetMask(masked);
    }
}

// The group's cell and its materials' cells take turns. If one of a group's five is wished for,
// the group's cell is masked and the single cells keep their state. If all or none are, the
// group's cell is unmasked and each single cell of the group is masked. A group that the shown
// chest does not list has no cell, hence the null test.
void IapScript::RecheckWishIcon(int materialId) {
    const int group = ZyVoidDataManager::GetMaterialGroup(materialId);
    const bool noneOrAll = ZyVoidDataManager::IsAllOrNoWishInGroup(group);
    Ref<ZyVoidMaterialInfo> groupCell;
    for (const auto& cell : randomMaterialChestInfo) {
        if (cell->materialId == group) groupCell = cell;
    }
    if (groupCell) groupCell->SetMask(!noneOrAll);
    if (noneOrAll) RecheckWishIcon(group, true);
}

void IapScript::ShowRewardInfo(const OrderedMap<int, int>& materials) {
    MaterialChestObj->SetActive(true);
    MaterialPanel->SetLocalPosition({-300, 100, 0});
    // The entries of the previous chest are destroyed at once, before new ones are added and the
    // grid is laid out.
    for (const auto& entry : std::exchange(materialChestInfo, {})) {
        if (entry) DestroyNow(Ref<Object>(entry->Owner()));
    }
    for (const auto& [id, count] : materials) {
        const Ref<Object> entry = gui::AddCell(*MaterialTemplate, *MaterialPanel);
        const Ref<UIDailyRewardInfo> reward = entry->GetComponent<UIDailyRewardInfo>();
        reward->Init(static_cast<uint8_t>(DailyBonusManager::EDailyBonusRewardType::ZY_VOID_MATERIAL),
                     static_cast<int16_t>(id), count);
        materialChestInfo.push_back(reward);
    }
    MaterialPanel->GetComponent<gui::Grid>()->Reposition();
    MaterialPanel->GetComponent<gui::Panel>()->clipRange = {300, -100, 750, 350};
}

// Unlike BuyFromStore it starts just the timer, since WaitPackageCheckStart has already set the
// cell and shown the waiting message. If the cell is gone, the purchase ends as a failure.
void IapScript::VoidServerCheckSuccess() {
    if (!buyingIapGoods) return IAPFailed();
    MithrilRewardsScript::mIapFrom = MithrilRewardsScript::IAPFrom::NORMAL;
    mResultWait.Start();
    Store::Buy(buyingIapGoods->GetProductID(), mResultWait);
}

// Ends the purchase like IAPFailed, but shows the server's error code in place of the store's
// message.
void IapScript::IAPFailedInVoidServer(int errorCode) {
    WaitIAPResultEnd();
    UIMsgBox::GetInstance()->ShowErrorCodeMessage(errorCode);
}

}  // namespace zy
