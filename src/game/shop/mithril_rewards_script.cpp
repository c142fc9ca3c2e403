/*
 * Builds the catalog of store products from the purchase sheets and turns paid product ids into
 * goods in the player's profile. Ids come from the host, wait in a queue that Update works
 * through, and leave it once their entry can be granted. ProvideContent then chooses the way by
 * product type, tells the screen that started the purchase, and saves. The host's messages arrive
 * by name through Describe and set prices or pay rewards. Ids from the sheets and from the host
 * are lowered on entry, because the lookups compare them exactly.
 */
#include "game/shop/mithril_rewards_script.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/host/host.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/loadout_ui_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/net/profile_requests.h"
#include "game/profile/game_analysis_manager.h"
#include "game/profile/user_state.h"
#include "game/services/zy_pvp_exp_iap_www_request.h"
#include "game/shop/iap_script.h"
#include "game/shop/package_push_script.h"
#include "game/skills/armor.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"

namespace zy {
namespace {

using Equipment::Profile;

constexpr int ITEMS_IN_A_PACK = 20;
// Packages are counted under their sheet row; versus purchases go through the same counter call
// under this fixed index.
constexpr int PVP_PACKAGE_COUNTER = 7;
// A mithril reward above its limit is cut down to it, while a cash reward above its limit is
// refused altogether.
constexpr int MAX_MITHRIL_REWARD = 300;
constexpr int MAX_CASH_REWARD = 3000;

GameApp& App() { return GameApp::GetInstance(); }

// A versus loadout that is being edited is left as it is.
bool IsCoopLoadoutCurrent() {
    // Without a loadout screen there is no versus tab to protect, so the co-op loadout counts as
    // current.
    return !LoadoutUIScript::Instance || LoadoutUIScript::Instance->LoadoutPage->IsCoopTabSelected();
}

// What a server hands out has to wait until it can be asked for.
bool CanBeGranted(const IapData& data) {
    // Either connection will do, since GrantVersusExperience has a request for each.
    if (data.Type == IapType::PVP) return App().IsConnectedToServer() || App().IsConnectedToInternet();
    // The cast gives null for a plain currency bundle, which can then be granted at once. Among
    // packages it is the material chests that wait, for both the internet and an online login.
    const auto* package = dynamic_cast<const IapPackageData*>(&data);
    return !package || !package->IsMaterialChest() || (App().IsConnectedToInternet() && Profile().HasLoginOnline());
}

void RefreshEquipmentScreens() {
    // The hub is refreshed whichever loadout tab is open; the screens below follow only when the
    // co-op loadout is the one shown.
    if (const auto hub = InterMissionScript::GetInstance()) hub->RefreshAfterIap();
    if (!LoadoutUIScript::Instance || !IsCoopLoadoutCurrent()) return;
    LoadoutUIScript::Instance->LoadoutPage->RefreshLoadout();
    if (CustomizeUIScript::mInstance) CustomizeUIScript::mInstance->Refresh();
}

// Hands out armor, guns and items, in that order, for the rookie pack and for whatever type
// GrantPackage has not matched before, which is treated as the expert pack. Granting it again
// unlocks and equips the pieces once more but adds no items.
void GrantEquipmentPack(const IapPackageData& pack) {
    UserState& profile = Profile();
    const auto guns = {pack.GunID1, pack.GunID2, pack.GunID3};
    for (const int gun : guns) {
        // A running purchase offer for a trial weapon is cleared when the pack contains that very
        // gun.
        if (gun == profile.GetTrialWeaponBuyID() && profile.GetTrialWeaponBuySeconds() > 0) {
            profile.ClearTrialWeaponBuyInfo();
        }
    }
    for (const int piece : {pack.HeadID, pack.ChestID, pack.HandID, pack.FootID, pack.BagID1, pack.BagID2}) {
        MithrilRewardsScript::UnlockArmor(piece);
    }
    for (const int gun : guns) MithrilRewardsScript::UnlockWeapon(gun);

    const bool isRookie = pack.PackageType == IapPackageType::RookiePack;
    // The flag must be read here before it is set below, or the first purchase would bring no
    // items. A pack with two item ids and one 0 adds 20 of each of the two the first time and
    // nothing after that.
    if (!(isRookie ? profile.GetRookiePackBought() : profile.GetExpertPackBought())) {
        for (const int itemId : {pack.ITEMID1, pack.ITEMID2, pack.ITEMID3}) {
            if (itemId != 0) profile.GetItemById(itemId)->AddCount(ITEMS_IN_A_PACK);
        }
    }
    isRookie ? profile.SetRookiePackBought(true) : profile.SetExpertPackBought(true);
    RefreshEquipmentScreens();
}

void GrantUnlockPack() {
    Profile().UnlockAllLevel_Weapons_Equips();
    Profile().SetUnlockPackBought(true);
    if (MissionSelectUIScript::m_Instance) MissionSelectUIScript::m_Instance->RefreshMapPanels();
    if (const auto shop = ShopUIScript::GetInstance()) shop->RefreshLockIcon();
}

// A chest is only requested here, and its contents are not added to the profile by this code. The
// other kinds are applied to the profile directly, and each kind is counted under its row.
void GrantPackage(const IapPackageData& pack) {
    if (pack.IsMaterialChest()) {
        Log("Bought a {}", EnumName(pack.PackageType));
        ZyVoidDataManager::SendIapChestRequest(static_cast<int>(pack.PackageType));
    } else if (pack.PackageType == IapPackageType::ColorPack) {
        Profile().SetMultiColorUnlocked(true);
    } else if (pack.PackageType == IapPackageType::LevelUnlockPack) {
        GrantUnlockPack();
    } else {
        GrantEquipmentPack(pack);
    }
    Profile().AnalysisManager->IncreasePackageBuy(pack.Index);
}

void GrantVersusExperience() {
    // The game server is preferred; the web service is used when no server is connected.
    // CanBeGranted has already made sure in Update that one of the two can be reached.
    if (App().IsConnectedToServer()) {
        Send(PvpExpIapRequest());
    } else {
        SendToService(std::make_shared<ZyPvpExpIapWWWRequest>());
    }
    Profile().AnalysisManager->IncreasePackageBuy(PVP_PACKAGE_COUNTER);
}

}  // namespace

const GameDataTable& IapPackageData::Sheet() { return GetSheet(DataFileName::IAP_LIST, DataSheetName::IAP_PACKAGE); }

// Reads one row into a fresh object, so callers hold their own copy, without the localized price
// that the catalog entry may have received.
IapPackageData IapPackageData::FromRow(int row) {
    const GameDataTable& sheet = Sheet();
    IapPackageData pack;
    pack.Type = IapType::Package;
    pack.Index = row;
    pack.ProductID = ToLower(sheet.GetString(row, PackageColumn::PRODUCT));
    const std::string typeName = ToLower(sheet.GetString(row, PackageColumn::TYPE));
    // The type is matched by name regardless of case; a name that matches no enum value leaves the
    // default type in place.
    for (const IapPackageType type : EnumValues<IapPackageType>()) {
        if (ToLower(EnumName(type)) == typeName) pack.PackageType = type;
    }
    // The ids are read from adjacent columns, so the list below must keep the order of the sheet:
    // HeadID comes from FIRST_ID, GunID1 from FIRST_ID + 6 and COLOR from FIRST_ID + 12. A field
    // added in the middle shifts all that follow it.
    int column = PackageColumn::FIRST_ID;
    for (int* id : {&pack.HeadID, &pack.ChestID, &pack.HandID, &pack.FootID, &pack.BagID1, &pack.BagID2, &pack.GunID1,
                    &pack.GunID2, &pack.GunID3, &pack.ITEMID1, &pack.ITEMID2, &pack.ITEMID3, &pack.COLOR}) {
        *id = sheet.GetInt(row, column++);
    }
    return pack;
}

ZY_COMPONENT(MithrilRewardsScript);

void MithrilRewardsScript::Describe(Fields& f) {
    const auto message = [&f](const char* name, auto handler) {
        // The argument has to hold a std::string, as any_cast throws for any other type.
        f.Method(name, [&](const std::any& text) { handler(std::any_cast<const std::string&>(text)); });
    };
    message("SetCurrentProductId", [this](const std::string& id) { mCurrentProductId = ToLower(id); });
    message("SetIAPLocalizedPrice", [this](const std::string& price) { SetIAPLocalizedPrice(price); });
    message("RewardMithril", [this](const std::string& amount) { RewardMithril(amount); });
    message("RewardCash", [this](const std::string& amount) { RewardCash(amount); });
    message("SetRewardStatus", [this](const std::string& status) { SetRewardStatus(status); });
    message("GETUDID", [](const std::string& id) { App().UUID = id; });
    f.Method("ShowDownloadIcon", [] { showDownloadIcon = true; });
    f.Method("HideDownloadIcon", [] { showDownloadIcon = false; });
    f.Method("GetReward", [this] { GetReward(); });
}

// Fills the catalog with mithril bundles, then packages, then versus bundles. GetIapData returns
// the first match, so this order decides if two sheets share a product id.
void MithrilRewardsScript::OnCreate() {
    Owner().MakePersistent();
    Instance = *this;
    const GameDataTable& mithril = GetSheet(DataFileName::IAP_LIST, DataSheetName::IAP_MITRHIL);
    // The last row of the mithril sheet stays out of the catalog: with seven rows, rows 0 to 5 are
    // added.
    AddBundles(IapType::Mithril, mithril, mithril.Count() - 1);
    for (int row = 0; row < IapPackageData::Sheet().Count(); row++) {
        mIapDataList.push_back(std::make_unique<IapPackageData>(IapPackageData::FromRow(row)));
    }
    const GameDataTable& versus = GetSheet(DataFileName::IAP_LIST, DataSheetName::IAP_PVP);
    AddBundles(IapType::PVP, versus, versus.Count());
}

void MithrilRewardsScript::AddBundles(IapType type, const GameDataTable& sheet, int rows) {
    for (int row = 0; row < rows; row++) {
        // Entries live on the heap, so this reference and the pointers from GetIapData stay valid
        // while the vector grows.
        IapData& data = *mIapDataList.emplace_back(std::make_unique<IapData>());
        data.Type = type;
        // A bundle takes its index from a column of the sheet, unlike a package, whose index is
        // its row number.
        data.Index = sheet.GetInt(row, BundleColumn::INDEX);
        data.Amount = sheet.GetInt(row, BundleColumn::AMOUNT);
        data.ProductID = ToLower(sheet.GetString(row, BundleColumn::PRODUCT));
    }
}

// Collects newly paid ids, then tries each queued one once. What cannot be granted yet is tried
// again at the next update.
void MithrilRewardsScript::Update() {
    while (const auto paid = Host::Get().TakePaidProduct()) mProductIdList.push_back(ToLower(*paid));
    bool changed = false;
    // The exchange empties the member first, so ids put back during the loop go into a new list
    // and are not visited again in this pass.
    for (const std::string& productId : std::exchange(mProductIdList, {})) {
        const IapData* data = GetIapData(productId);
        if (data && !CanBeGranted(*data)) {
            mProductIdList.push_back(productId);
            continue;
        }
        if (data) ProvideContent(*data);
        changed = true;
    }
    // ProvideContent saves while the queue is still being rebuilt; this save comes when it is
    // complete. An update that merely postpones ids does not save.
    if (changed) App().Save();
}

void MithrilRewardsScript::OnPause(bool paused) {
    if (!paused) return;
    Log("Game will Pause!");
    Resources::UnloadUnused();
}

const IapData* MithrilRewardsScript::GetIapData(const std::string& productId) const {
    for (const auto& data : mIapDataList) {
        if (data->ProductID == productId) return data.get();
    }
    Log("could not find iapdata.");
    return nullptr;
}

// Gives nullopt for an unknown product, but an empty string for a known one whose price has not
// been reported yet.
std::optional<std::string> MithrilRewardsScript::GetIAPLocalizedPrice(const std::string& productId) const {
    for (const auto& data : mIapDataList) {
        if (data->ProductID == productId) return data->LocalizedPrice;
    }
    Log("No localizedPrice for {}", productId);
    return std::nullopt;
}

// True when no entry of the type lacks a price, which also holds for a type without entries.
bool MithrilRewardsScript::IsLocalizedPriceInitialized(IapType type) const {
    return std::none_of(mIapDataList.begin(), mIapDataList.end(),
                        [type](const auto& data) { return data->Type == type && data->LocalizedPrice.empty(); });
}

// The host must name the product with SetCurrentProductId first. The price goes to every entry
// with that id, and is dropped if there is none.
void MithrilRewardsScript::SetIAPLocalizedPrice(const std::string& price) {
    for (const auto& data : mIapDataList) {
        if (data->ProductID != mCurrentProductId) continue;
        data->LocalizedPrice = price;
        Log("......{}  {}", data->ProductID, price);
    }
}

void MithrilRewardsScript::RewardMithril(const std::string& amount) {
    const std::optional<int> parsed = ParseInt(amount);
    if (!parsed) return;
    // 500 becomes 300 and -5 becomes 0; text that is not a number has already been turned away.
    const int mithril = std::clamp(*parsed, 0, MAX_MITHRIL_REWARD);
    // Before the game has started the amount goes to the app instead of the profile, and is
    // neither counted nor saved here.
    if (!App().isGameStart) return App().SetMithrilFromTapjoy(mithril);
    Profile().AddMithril(mithril);
    Profile().AnalysisManager->AddADMithrilAnalysis(mithril);
    App().Save();
}

void MithrilRewardsScript::RewardCash(const std::string& amount) {
    // Unreadable text becomes 0 and so fails the range check: 3000 is paid in full, 3001 not at
    // all.
    const int cash = ParseInt(amount).value_or(0);
    if (cash < 1 || cash > MAX_CASH_REWARD) return;
    Profile().AddCash(cash);
    Profile().AnalysisManager->AddADCashAnalysis(cash);
    App().Save();
}

void MithrilRewardsScript::SetRewardStatus(const std::string& status) {
    // The number itself is not used; being readable as one is enough to cause a save.
    if (ParseInt(status)) App().Save();
}

void MithrilRewardsScript::GetReward() {
    App().httpRequestSent = false;
    App().StartHttpRequestThread();
}

// Grants one purchase without checking connections, which Update does beforehand through
// CanBeGranted. The goods are added first, so the screen told afterwards already finds the new
// profile, and the save comes last.
void MithrilRewardsScript::ProvideContent(const IapData& data) {
    GameAnalysisManager& analysis = *Profile().AnalysisManager;
    switch (data.Type) {
        case IapType::Mithril:
            Profile().AddMithril(data.Amount);
            analysis.AddMithrilBuyNum(data.Index, GameAnalysisManager::currentAnalysisVersion);
            if (App().IsConnectedToServer()) Send(SyncMithrilRequest());
            break;
        case IapType::Gold:
            Profile().AddCash(data.Amount);
            analysis.AddGoldBuyNum(data.Index, GameAnalysisManager::currentAnalysisVersion);
            if (App().IsConnectedToServer()) Send(SyncCashRequest());
            break;
        // The cast throws if an entry marked as a package is not an IapPackageData, so the type
        // and the class must always be set together.
        case IapType::Package: GrantPackage(dynamic_cast<const IapPackageData&>(data)); break;
        case IapType::PVP: GrantVersusExperience(); break;
        case IapType::Nothing: break;
    }
    // A screen that has been closed meanwhile gets no message, but the goods stay granted.
    if (mIapFrom == IAPFrom::NORMAL && IapScript::mInstance) IapScript::mInstance->IAPSuccess(data);
    if (mIapFrom == IAPFrom::PACKAGE_PUSH && PackagePushScript::mInstance)
        PackagePushScript::mInstance->IAPSuccess(data);
    App().Save();
}

void MithrilRewardsScript::UnlockArmor(int uniqueId) {
    // An id of 0 stands for an empty place in a pack and is skipped, as is an id the profile does
    // not know.
    const Ref<Armor> armor = uniqueId != 0 ? Profile().GetArmorByUniqueID(uniqueId) : nullptr;
    if (!armor) return;
    // A piece already owned keeps its level; a new one starts at level 1.
    if (!armor->IsOwned()) armor->IrregularSetLevel(1, Global::PACKAGE_UNLOCK_VERSION_STRING);
    if (IsCoopLoadoutCurrent()) Profile().SetAvatar(armor->GetArmorType(), armor->GetArmorID());
}

void MithrilRewardsScript::UnlockWeapon(int gunId) {
    const Ref<Weapon> weapon = gunId != 0 ? Profile().GetWeaponById(gunId) : nullptr;
    if (!weapon) return;
    if (!Equipment::IsOwned(weapon->Level())) weapon->IrregularSetLevel(1, Global::PACKAGE_UNLOCK_VERSION_STRING);
    // The gun goes into the first slot. GrantEquipmentPack calls this for up to three guns in
    // turn, so the last one found is also the last one set there.
    if (IsCoopLoadoutCurrent()) Profile().SetBattleWeaponID(0, gunId);
}

}  // namespace zy
