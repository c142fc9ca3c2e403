/*
 * Runs the page where a player changes weapons, items and armour, either inside the hub between
 * missions or outside it. Slots are filled from the saved profile; clicking one selects it and
 * puts the list of goods in place of the buttons on its side. Goods can be previewed on the model
 * and in the status bars without being saved. SelectEmpty ends a selection and restores the saved
 * look, while ConfirmEquips saves first and then refreshes. The page also leads to the companion
 * menu, screenshot sharing, the player's profile and registration.
 */
#include "game/menus/loadout/customize_ui_script.h"

#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/host.h"
#include "engine/render/display.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_menu_script.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/application_pause_manager.h"
#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/frame/scene_name.h"
#include "game/fx/audio_name.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/login_page_script.h"
#include "game/menus/front/option_ui_script.h"
#include "game/menus/front/player_info_ui.h"
#include "game/menus/loadout/customize_player_status.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/loadout_ui_script.h"
#include "game/menus/loadout/lobby_script.h"
#include "game/menus/loadout/select_item_page_script.h"
#include "game/menus/loadout/suit_state_script.h"
#include "game/net/profile_requests.h"
#include "game/profile/user_state.h"
#include "game/services/android_plugin_script.h"
#include "game/services/facebook_tools.h"
#include "game/shop/pvp_exp_iap_ui.h"
#include "game/shop/weapon_upgrade_push_script.h"
#include "game/skills/armor.h"
#include "game/skills/item.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::PlayMenuSound;
using Equipment::Profile;

Ref<InterMissionScript> Hub() { return InterMissionScript::GetInstance(); }

// Null when no loadout screen exists, so callers check it before use.
Ref<LoadoutPageScript> LoadoutPage() {
    return LoadoutUIScript::Instance ? LoadoutUIScript::Instance->LoadoutPage : nullptr;
}

// Tries to load the template, so that OnCreate can hide a button whose screen cannot be opened.
bool IsScreenAvailable(const char* templatePath) { return static_cast<bool>(Resources::TryLoadTemplate(templatePath)); }

}  // namespace

ZY_COMPONENT(CustomizeItemButton);
ZY_COMPONENT(CustomizeUIScript);

void CustomizeItemButton::Describe(Fields& f) {
    f("ItemType", ItemType);
    f("ButtonId", ButtonId);
    f("Icon", Icon).Required();
    f("Name", Name);
    f("SelectedBackground", SelectedBackground).Required();
    f("SuitStateSprite", SuitStateSprite);
    f("SuitStateSpriteBackground", SuitStateSpriteBackground);
    f("ItemEmptyWarning", ItemEmptyWarning);
}

// Shows the given id in the slot, 0 meaning empty. It runs again on every refresh, so each
// optional widget is set both ways, on and off.
void CustomizeItemButton::Init(int itemID) {
    // ContentName reads this member, so it must be set before the name is written below.
    mItemID = itemID;
    const Ref<Item> item = ItemType == CustomizeItemType::Item ? Profile().GetItemById(itemID) : nullptr;
    if (itemID != 0) {
        // Only an item that the profile finds supplies its own icon; everything else is looked up
        // by kind and id.
        Icon->SetSpriteName(item ? item->GetIconName() : Equipment::IconName(ItemType, itemID));
    } else if (!IsArmorPart(ItemType)) {
        Icon->SetSpriteName(ItemType == CustomizeItemType::Item ? "type_i" : "type_w");
    }
    if (Name) Name->SetText(ContentName());
    // Warns when the equipped item has run out, not when the slot is empty.
    if (ItemEmptyWarning) ItemEmptyWarning->SetActive(item && item->GetCount() < 1);

    if (!SuitStateSprite || !SuitStateSpriteBackground) return;
    // Only the four suit parts carry a set mark. For a bag, weapon or item piece stays null, and
    // the mark is hidden.
    const Ref<Armor> piece = IsSuitPart(ItemType) ? Profile().GetArmor(static_cast<int>(ItemType), itemID) : nullptr;
    SuitStateSprite->Owner().SetActive(static_cast<bool>(piece));
    SuitStateSpriteBackground->SetActive(static_cast<bool>(piece));
    if (piece) SuitStateSprite->SetSpriteName(Equipment::SetMarkName(piece->SetElement));
}

// An id other than 0 must be one the profile knows, since the armour or weapon found is used
// directly.
std::string CustomizeItemButton::ContentName() const {
    if (mItemID == 0) return Localize("LOC_HUB_EMPTY_SLOT");
    if (IsArmorPart(ItemType)) return Profile().GetArmor(static_cast<int>(ItemType), mItemID)->Name();
    // An item slot gives one use in a battle, however many the player owns, so it shows no count.
    if (ItemType == CustomizeItemType::Item) return "";
    const Ref<Weapon> weapon = Profile().GetWeaponById(mItemID);
    // The level decides whether the weapon counts as owned; one that does not is shown by name
    // alone.
    return Equipment::IsOwned(weapon->Level()) ? fmt::format("{}\n[ffd23c]LV {}[-]", weapon->Info(), weapon->Level())
                                               : weapon->Info();
}

// Armour opens the list on the left, weapons and items on the right. Needs mInstance, which the
// page sets in OnCreate.
void CustomizeItemButton::Clicked() {
    PlayMenuSound(AudioName::MENU_BOTTON_SELECT);
    CustomizeUIScript::mInstance->OpenSelectItemPage(IsArmorPart(ItemType), ItemType);
    SelectedBackground->SetActive(true);
}

void CustomizeItemButton::Canceled() { SelectedBackground->SetActive(false); }

void CustomizeUIScript::Describe(Fields& f) {
    f("TweenPanel", TweenPanel).Required();
    f("EmptyColider_Left", EmptyColider_Left);
    f("EmptyColider_Right", EmptyColider_Right);
    f("SelectCloseButton", SelectCloseButton);
    f("LeftButtons", LeftButtons).Required();
    f("RightButtons", RightButtons).Required();
    f("SelectItemPage", SelectItemPage).Required();
    f("SelectionPositionLeft", SelectionPositionLeft).Required();
    f("SelectionPositionRight", SelectionPositionRight).Required();
    f("Weapons", Weapons);
    f("Items", Items);
    f("Equips", Equips);
    f("SuitState", SuitState).Required();
    f("SecondaryStatusObj", SecondaryStatusObj).Required();
    f("FBButton", FBButton).Required();
    f("PlayerInfoButton", PlayerInfoButton).Required();
    f("ZyVoidButton", ZyVoidButton).Required();
    f("ZyVoidInit", ZyVoidInit).Required();
    f("ZyVoidIcon", ZyVoidIcon).Required();
    f("pvpExpIap", pvpExpIap);
}

void CustomizeUIScript::OnCreate() {
    mInstance = *this;
    SelectItemPage->Owner().SetActive(false);
    // Must come before Init, which reads the equipped weapons into the slots.
    Profile().EquippedWeaponUnlockPatch();
    mIsInterMission = static_cast<bool>(Hub());
    // The hub takes precedence: with both present the page counts as being between missions.
    mIsInLoadout = !mIsInterMission && LoadoutUIScript::Instance;
    // The hub has status bars of its own, which ShowStatus uses instead of these.
    SecondaryStatusObj->Owner().SetActive(!mIsInterMission);
    // In the hub the panel begins at the start of its slide, to be brought in by Show; elsewhere
    // it stands at the end from the outset.
    TweenPanel->SetFactor(mIsInterMission ? 0 : 1);
    Init();

    // The two colliders and the close button have no branch of their own in OnClickButton; they
    // fall through to the one that ends the selection.
    gui::BindClick(
        *this, &CustomizeUIScript::OnClickButton,
        {EmptyColider_Left, EmptyColider_Right, SelectCloseButton, ZyVoidButton, FBButton, PlayerInfoButton});
    PlayerInfoButton->SetActive(!GameApp::GetInstance().IsConnectedToServer() &&
                                IsScreenAvailable(PlayerInfoUI::TEMPLATE_PATH));
    ZyVoidButton->SetActive(IsScreenAvailable(ZyVoidMenuScript::TEMPLATE_PATH));
    FBButton->SetActive(AndroidConstant::isFacebook());
}

void CustomizeUIScript::OnEnable() {
    if (mIsInLoadout) AdoptPaintForWornArmor();
}

// In the hub the page may be created while another page is open, so it slides out unless it is the
// current one.
void CustomizeUIScript::Start() {
    mIsInitialized = true;
    if (mIsInterMission && Hub()->CurrentPage != InterMissionPageType::Custom) Hide();
}

// Makes the paint record of each suit part name the armour piece now worn. The bag has no paint
// and is left out.
void CustomizeUIScript::AdoptPaintForWornArmor() {
    OnlineCustomizeData& loadout = Profile().GetCurrentCustomize();
    for (int part = 0; part < SUIT_PART_COUNT; part++) {
        At(loadout.mAvatarColorArray, part).mCurrentEquipID = ToByte(At(loadout.mAvatarIdArray, part));
    }
}

// Reads everything from the saved profile, so it can be repeated at any time and drops whatever
// the slots showed before.
void CustomizeUIScript::Init() {
    FillSlots(Weapons, Profile().GetBattleWeaponIDs());
    FillSlots(Items, Profile().GetBattleItemIDs());
    FillSlots(Equips, Profile().GetAvatar());
    SuitState->RefreshFromEquiped();
    ShowSavedStatus();
    RefreshZyVoidIcon();
}

void CustomizeUIScript::FillSlots(const Slots& slots, const std::vector<int16_t>& ids) {
    for (int index = 0; index < Count(slots); index++) {
        const Ref<CustomizeItemButton> slot = slots[index];
        // Slots beyond the end of the list are shown empty: with three slots and two ids, the
        // third gets 0.
        slot->Init(HasIndex(ids, index) ? ids[index] : 0);
        gui::BindClick(*this, [this, slot] { OnClickSlot(*slot); }, {slot->Owner()});
    }
}

// Giving each slot its own id again rereads the profile, so a changed weapon level appears without
// touching the selection.
void CustomizeUIScript::RefreshWeaponSlots() {
    for (const Ref<CustomizeItemButton>& slot : Weapons) slot->Init(slot->mItemID);
}

// The selection goes first, so that no list or previewed goods remain over the refilled slots.
void CustomizeUIScript::Refresh() {
    SelectEmpty();
    Init();
}

void CustomizeUIScript::Show() {
    Equipment::SlideIn(*TweenPanel);
    Refresh();
}

void CustomizeUIScript::Hide() {
    SelectEmpty();
    Equipment::SlideOut(*TweenPanel);
}

// The list takes the place of the buttons on its side. It is moved while switched off and is
// active again before OpenPage is called.
void CustomizeUIScript::OpenSelectItemPage(bool isLeftSide, CustomizeItemType itemType) {
    (isLeftSide ? LeftButtons : RightButtons)->SetActive(false);
    Object& page = SelectItemPage->Owner();
    page.SetActive(false);  // empties the list of the slot before
    page.AttachTo(isLeftSide ? *SelectionPositionLeft : *SelectionPositionRight);
    page.SetActive(true);
    SelectItemPage->OpenPage(itemType);
}

// Ends the selection and undoes previews; it also works with nothing selected, as Refresh and Hide
// rely on.
void CustomizeUIScript::SelectEmpty() {
    SelectItemPage->Owner().SetActive(false);
    if (mSelectedButton) mSelectedButton->Canceled();
    // Cleared before the model is reset, so that nothing called from here on finds a selected
    // slot.
    mSelectedButton = nullptr;
    LeftButtons->SetActive(true);
    RightButtons->SetActive(true);
    SuitState->SetHighlight(SuitStateScript::NO_PART);
    // Takes back a set preview made by RefreshTempSuitState.
    SuitState->RefreshFromEquiped();
    ResetAvatar();
}

// The profile must hold the new armour before Refresh, which puts the saved outfit back on the
// model and into the slots.
void CustomizeUIScript::ConfirmEquips(const std::vector<int16_t>& avatars) {
    Profile().SetAvatar(avatars);
    GameApp::GetInstance().Save();
    Refresh();
}

void CustomizeUIScript::ResetAvatar() {
    // The setting was fixed in OnCreate, but the hub is looked up afresh. If it has gone since,
    // there is nothing to restore.
    if (mIsInterMission) {
        if (Hub()) Hub()->ReturnCurrentEquip();
        return;
    }
    if (LoadoutPage()) LoadoutPage()->RefreshLoadout();
    ShowSavedStatus();
}

// Previews the set mark for the goods looked at. Nothing changes without a selected suit part, or
// for an id the profile does not find.
void CustomizeUIScript::RefreshTempSuitState(int id) {
    if (!mSelectedButton || !IsSuitPart(mSelectedButton->ItemType)) return;
    const int part = static_cast<int>(mSelectedButton->ItemType);
    if (const Ref<Armor> piece = Profile().GetArmor(part, id))
        SuitState->Refresh(part, piece->SetElement, piece->SuitId);
}

// The shop may have put the weapon out of the loadout since it was chosen.
int CustomizeUIScript::GetTargetWeaponID() const {
    // Checked at each call against the saved battle weapons; 0 says that the chosen one is no
    // longer among them.
    return Contains(Profile().GetBattleWeaponIDs(), mTargetWeaponID) ? mTargetWeaponID : 0;
}

// Null when neither the hub nor a loadout page is there.
Ref<Object> CustomizeUIScript::ShownModel() const {
    if (Hub()) return Hub()->GetModel();
    return LoadoutPage() ? LoadoutPage()->GetModel() : nullptr;
}

// Changes only what the model shows; the profile is not written here.
void CustomizeUIScript::ShowOnModel(const Outfit& outfit, bool isChangeWeapon) {
    if (Hub()) {
        Hub()->ChangeAvatar(outfit, isChangeWeapon);
    } else if (LoadoutPage()) {
        LoadoutPage()->ChangeAvatar(outfit, isChangeWeapon);
    }
}

void CustomizeUIScript::ShowStatus(const Outfit& current, const Outfit& next) {
    (Hub() ? Hub()->StatusObj : SecondaryStatusObj)->SetStatus(current, next);
}

void CustomizeUIScript::ShowSavedStatus() {
    const Outfit worn = Equipment::WornOutfit(GetTargetWeaponID());
    // The same object is passed twice on purpose: SetStatus compares addresses to recognise the
    // saved loadout, so an equal copy would be treated as a change of equipment.
    ShowStatus(worn, worn);
}

void CustomizeUIScript::OnClickButton(Ref<Object> button) {
    if (button == ZyVoidButton) {
        // The waiting message goes up before the menu is asked for; ShowZyVoidMenu takes it down.
        WaitForZyVoid();
        ZyVoidMenuScript::TryShow();
    } else if (button == FBButton) {
        ShareScreenshot();
    } else if (button == PlayerInfoButton) {
        OpenPlayerInfo();
    } else if (mSelectedButton) {
        PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
        SelectEmpty();
    }
}

void CustomizeUIScript::OnClickSlot(CustomizeItemButton& slot) {
    // A second click on the selected slot closes it.
    if (mSelectedButton == &slot) {
        PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
        SelectEmpty();
        return;
    }
    // Going from slot to slot only drops the old highlight. SelectEmpty would also reset the
    // model, and goods tried on are meant to stay on him.
    if (mSelectedButton) mSelectedButton->Canceled();
    if (Hub()) Hub()->ShowAvatarBag(slot.ItemType == CustomizeItemType::Bag);
    // Set before Clicked opens the list, since RefreshTempSuitState learns from it which part is
    // being previewed.
    mSelectedButton = slot;
    slot.Clicked();
}

void CustomizeUIScript::ShareScreenshot() {
    const Ref<ApplicationPauseManager> poster = ApplicationPauseManager::mInstance;
    if (!poster || !GameApp::GetInstance().IsConnectedToInternet()) return;
    // The picture is saved before either path below, so the file exists by the time posting or
    // login starts.
    Display::SaveScreenshot(Host::Get().DataFolder() + "/" + Global::SCREEN_SHOT_FILENAME);
    if (FacebookTools::isSessionValid()) {
        poster->StartCoroutine(poster->postToFacebook(EPostingType::CUSTOMIZE));
        return;
    }
    // Without a session the wish to post is noted on the poster before login is called, so that it
    // is known when login ends.
    poster->IsPostingToFacebook = true;
    poster->currentType = EPostingType::CUSTOMIZE;
    FacebookTools::CallFBLogin();
}

// The profile screen switches this page on again when it closes.
void CustomizeUIScript::OpenPlayerInfo() {
    PlayMenuSound(AudioName::MENU_BOTTON_OK);
    Instantiate(PlayerInfoUI::TEMPLATE_PATH)->GetComponent<PlayerInfoUI>()->InitByUserState(Profile(), true);
    Owner().SetActive(false);
}

void CustomizeUIScript::RefreshZyVoidIcon() {
    // An id of 0 means no companion is in use; the icon is then hidden, as it is for an id that
    // finds none.
    const int id = Profile().ZyVoidIdInUsing();
    const Ref<ZyVoidSavedata> companion = id != 0 ? Profile().GetZyVoidById(id) : nullptr;
    ZyVoidIcon->Owner().SetActive(static_cast<bool>(companion));
    if (!companion) return;
    ZyVoidIcon->SetSpriteName(
        ZyVoidDataManager::GetIconNameOfZyVoid(companion->GetTypeInByte(), companion->GetLevel()));
}

void CustomizeUIScript::WaitForZyVoid() {
    UIMsgBox& box = *UIMsgBox::GetInstance();
    // The event id marks this message as the page's own, which StopWaiting depends on.
    box.ShowMessage(&box, "", UIMsgBox::TYPE_WAIT_ROLLING, UIMsgBox::EVENT_ZYVOID_WAITING);
}

void CustomizeUIScript::StopWaiting() {
    UIMsgBox& box = *UIMsgBox::GetInstance();
    // Another message may have replaced the waiting one, and that must stay open.
    if (box.GetCurrentMessageEventID() == UIMsgBox::EVENT_ZYVOID_WAITING) box.CloseMessage();
}

void CustomizeUIScript::ShowZyVoidMenu() {
    // One menu is reused: the remembered one, then any existing instance, and only then a new one.
    // A reused menu has its icons' data reset, as the companions may have changed.
    if (!zyVoidMenu) zyVoidMenu = ZyVoidMenuScript::mInstance;
    if (zyVoidMenu) {
        zyVoidMenu->ResetZyVoidSaveDateInEachIcon();
    } else {
        zyVoidMenu = Instantiate(ZyVoidMenuScript::TEMPLATE_PATH, ZyVoidInit->Position(), ZyVoidInit->Rotation())
                         ->GetComponent<ZyVoidMenuScript>();
    }
    zyVoidMenu->Owner().SetActive(true);
    StopWaiting();
}

void CustomizeUIScript::CheckWeaponUpgradePush() {
    Profile().GeneratePushUpgradeWeaponID();
    const int gunId = Profile().GetWeaponUpgradePushID();
    // Ids of 0 and below mean that there is no weapon to offer.
    if (gunId <= 0) return;
    // Recorded before the offer is created, so the day counts as used whether or not the template
    // loads.
    Profile().SetTodayUpgradeHasPushed(true);
    if (const Ref<Object> offer = Instantiate("UI/Menu/IAP/Prefab/WeaponUpgradePush")) {
        offer->GetComponent<WeaponUpgradePushScript>()->Init(*Profile().GetWeaponById(gunId));
    }
}

void CustomizeUIScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // Messages of other events are left alone. For this one either button closes the box, but only
    // Ok goes on.
    if (whichMsg.EventId != UIMsgBox::EVENT_ACCOUNT_NOT_REGIST) return;
    UIMsgBox::GetInstance()->CloseMessage();
    if (buttonId == UIMsg::UIMsgButton::Ok) GoToRegistration();
}

void CustomizeUIScript::GoToRegistration() {
    if (!Front::AccountServiceAnswers()) return;
    // Set ahead of both paths, so it is already in place when the main menu loads.
    LoginPageScript::mTurnToRegister = true;
    // Without a server connection registration starts from the main menu; the rest of this method
    // is for a connected player.
    if (!GameApp::GetInstance().IsConnectedToServer()) {
        Scene::Load(SceneName::MAIN_MENU);
        return;
    }
    // Changes are left, saved and hidden in this order before the uploads below, so that the
    // requests are built after the save.
    if (const Ref<LoadoutUIScript> loadout = LoadoutUIScript::Instance) {
        loadout->LoadoutPage->LeaveCustomize();
        loadout->SaveCurrentCustomize();
        loadout->HideLoadoutUI();
    }
    // The lobby is brought back only if it exists.
    if (LobbyScript::mInstance) LobbyScript::mInstance->ShowLobbyUI();
    Send(UploadLoadoutRequest());
    Send(UploadStoreDataRequest(Profile()));
    OptionUIScript::Open(true);
}

}  // namespace zy
