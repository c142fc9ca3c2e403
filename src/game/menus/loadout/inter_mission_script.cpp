/*
 * Runs the hub: it loads the campaign loadout, sets up the soldier and the customize page, and
 * then moves between pages through ChangePage. That method closes the old page, records the new
 * one in CurrentPage, marks the tabs and calls the matching Enter method. Pages are kept once
 * made, so leaving only slides or hides them. Each Enter method also sends the camera on its way
 * and turns the soldier, and either moves the status panel or hides it. Update keeps the view
 * fitted to the window and drives the showroom, and OnDestroy stores the loadout and saves the
 * game.
 */
#include "game/menus/loadout/inter_mission_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/frame/game_app.h"
#include "game/frame/scene_name.h"
#include "game/frame/ui/ui_atlas_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/menu_music_script.h"
#include "game/fx/tutorial_manager.h"
#include "game/menus/loadout/customize_player_status.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/menus/loadout/equipment_support.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/menus/loadout/shop/scroll_equips_script.h"
#include "game/menus/loadout/shop/shop_ui_script.h"
#include "game/menus/loadout/suit_state_script.h"
#include "game/profile/user_state.h"
#include "game/services/android_plugin_script.h"
#include "game/services/service_settings.h"
#include "game/shop/package_push_script.h"
#include "gui/gui.h"

namespace zy {
namespace {

using Equipment::PlayMenuSound;
using Equipment::Profile;

constexpr Vector3 CUSTOM_PAGE_POSITION{-5, -5, 10};
// This is 4:3. Only a strictly wider screen gets 60; 4:3 itself, such as 1024 by 768, and anything
// narrower get 66.
constexpr float NARROW_ASPECT = 1.3333334f;
constexpr float WIDE_FIELD_OF_VIEW = 60;
constexpr float NARROW_FIELD_OF_VIEW = 66;

// Works for any page type that has a TEMPLATE_PATH. The page is made at its waiting place, and the
// result is null when nothing could be created.
template <class Page>
Ref<Page> CreatePage(const Object& waitingPlace) {
    const Ref<Object> page = Instantiate(Page::TEMPLATE_PATH, waitingPlace.Position(), waitingPlace.Rotation());
    return page ? page->GetComponent<Page>() : nullptr;
}

void SlideBetween(gui::TweenPosition& slide, const Object& waitingPlace, const Object& place) {
    // Both ends must be set before SlideIn, which puts the page in its place from them at once.
    slide.from = waitingPlace.LocalPosition();
    slide.to = place.LocalPosition();
    Equipment::SlideIn(slide);
}

void MarkTab(gui::Sprite& icon, gui::Sprite& back, const std::string& iconStem, bool open) {
    // With the stem "shop" the open tab shows "shop_u" and a closed one "shop_n".
    icon.SetSpriteName(iconStem + (open ? "_u" : "_n"));
    back.SetSpriteName(open ? "btn04_u" : "btn04_n");
}

}  // namespace

ZY_COMPONENT(InterMissionScript);

// Fields marked Required are used further down without a null test. FreeMithrilButton is not
// marked, which is why EnterMissionPage and EnterCustomPage test it first.
void InterMissionScript::Describe(Fields& f) {
    f("SceneCamera", SceneCamera).Required();
    f("ShareUICamera", ShareUICamera).Required();
    f("CameraRotateDuration", CameraRotateDuration);
    f("RandomAnimationTime", RandomAnimationTime);
    f("ShopCameraPosition", ShopCameraPosition).Required();
    f("MissionCameraPosition", MissionCameraPosition).Required();
    f("CustomCameraPosition", CustomCameraPosition).Required();
    f("ShopPosition", ShopPosition).Required();
    f("ShopPositionInit", ShopPositionInit).Required();
    f("MissionPosition", MissionPosition).Required();
    f("MissionPositionInit", MissionPositionInit).Required();
    f("StatusObj", StatusObj).Required();
    f("StatusPosition_Customize", StatusPosition_Customize).Required();
    f("StatusPosition_Shop", StatusPosition_Shop).Required();
    f("AvatarFrame", AvatarFrame).Required();
    f("AvatarPosition", AvatarPosition).Required();
    f("AvatarLookingShopPosition", AvatarLookingShopPosition).Required();
    f("AvatarLookingMissionPosition", AvatarLookingMissionPosition).Required();
    f("AvatarLookingCustomPosition", AvatarLookingCustomPosition).Required();
    f("AvatarShowBagPosition", AvatarShowBagPosition).Required();
    f("ShopButton", ShopButton);
    f("MissionButton", MissionButton);
    f("CustomButton", CustomButton);
    f("ExitButton", ExitButton);
    f("FreeMithrilButton", FreeMithrilButton);
    f("ShopPageIcon", ShopPageIcon).Required();
    f("ShopPageBackIcon", ShopPageBackIcon).Required();
    f("MissionPageIcon", MissionPageIcon).Required();
    f("MissionPageBackIcon", MissionPageBackIcon).Required();
    f("CustomPageIcon", CustomPageIcon).Required();
    f("CustomPageBackIcon", CustomPageBackIcon).Required();
    f.Method("ChangeToMissionPage", [this] { ChangeToMissionPage(); });
    f.Method("ChangeToShopPage", [this] { ChangeToShopPage(); });
}

void InterMissionScript::OnCreate() {
    // Set first, so that whatever is created below can already find the hub through GetInstance.
    mInstance = *this;
    GameApp& app = GameApp::GetInstance();
    // Must come before the soldier and the customize page are made, since both show the current
    // loadout. OnDestroy saves with the same two arguments.
    Profile().LoadCurrentCustomize(true, 0);
    app.GetGameMode().TypeOfNetwork = NetworkType::Single;
    app.GetGameMode().ModePlay = Mode::CamPain;
    app.ClearGameWorld();

    AvatarFrame->SetPosition(AvatarPosition->Position());
    CreateDefaultAvatar(false);
    CreateCustomPage();
    OfferTutorial();
    // CurrentPage is still PageCount here, so the test for the same page does not stop the call,
    // and LeavePage finds nothing to close.
    ChangePage(InterMissionPageType::Mission);
    gui::BindClick(*this, &InterMissionScript::OnClickButton,
                   {ShopButton, MissionButton, CustomButton, ExitButton, FreeMithrilButton});
    MenuMusicScript::Begin(AudioName::BGM_MENU_SINGLE);
    spawnMyZyVoidInterMission();

    Profile().CheckPackagePushData();
    CustomizeUIScript::AdoptPaintForWornArmor();
    UIAtlasManager::UpdateMatOutOfGame();
    Profile().GetServerTime();
}

void InterMissionScript::Update() {
    // Every frame, since a window can change its shape.
    SceneCamera->fieldOfView = Screen::Aspect() > NARROW_ASPECT ? WIDE_FIELD_OF_VIEW : NARROW_FIELD_OF_VIEW;
    UpdateShowroom();
}

void InterMissionScript::OnDestroy() {
    mInstance = nullptr;
    // The loadout goes into the profile before the game is saved, so that the save includes it.
    Profile().SaveCurrentCustomize(true, 0);
    GameApp::GetInstance().Save();
}

// Called at creation and again whenever the customize page is entered; once the page exists, the
// call does nothing.
void InterMissionScript::CreateCustomPage() {
    if (CustomUI) return;
    CustomUI = Instantiate(CustomizeUIScript::TEMPLATE_PATH, CUSTOM_PAGE_POSITION)->GetComponent<CustomizeUIScript>();
}

// Only the first one that is due.
void InterMissionScript::OfferTutorial() {
    using namespace TutorialTriggerType;
    TutorialManager& tutorials = TutorialManager::GetInstance();
    // The endless lesson is due only while the boss sub-stage of the first stage, index 0, is
    // selected.
    const bool atFirstBoss =
        Profile().GetSelectedStageIndex() == 0 && Profile().GetSelectedSubStageIndex() == Global::BOSS_SUB_STAGE_ID;
    // The order is the priority. If the shop lesson has been watched and the suit set lesson has
    // not, the latter is triggered and the rest wait for a later visit.
    for (const std::string type :
         {SHOP_TUTORIAL, SUIT_SET_TUTORIAL, MISSION_TUTORIAL, ENDLESS_TUTORIAL, VOID_TUTORIAL}) {
        if (tutorials.GetTutorialWatched(type) || (type == ENDLESS_TUTORIAL && !atFirstBoss)) continue;
        // Companions are built in the workshop of the companion service, which the account service leads to: with
        // none named the lesson would teach what cannot be had, so it waits, unseen, for a game that has one.
        if (type == VOID_TUTORIAL && !ServiceSettings::HasAccountService()) continue;
        tutorials.Trigger(type);
        return;
    }
    // Reached only when no lesson of the list was due.
    if (Profile().GetSelectedDifficultMode() == EDifficultMode::HEROIC) tutorials.Trigger(HEROIC_MISSION);
}

Ref<Object> InterMissionScript::CameraPositionOf(InterMissionPageType page) const {
    switch (page) {
        case InterMissionPageType::Shop: return ShopCameraPosition;
        case InterMissionPageType::Mission: return MissionCameraPosition;
        case InterMissionPageType::Custom: return CustomCameraPosition;
        default: return nullptr;
    }
}

void InterMissionScript::ChangePage(InterMissionPageType page) {
    // A click on the tab that is already open ends here, so the slides and the camera do not start
    // over.
    if (page == CurrentPage) return;
    // LeavePage reads CurrentPage to know what to close, so it must run before the assignment. The
    // Enter methods must run after it, because ShowAvatarBag picks the soldier's pose by
    // CurrentPage.
    LeavePage();
    CurrentPage = page;
    MarkTabs(page);
    if (page == InterMissionPageType::Shop) EnterShopPage();
    if (page == InterMissionPageType::Mission) EnterMissionPage();
    if (page == InterMissionPageType::Custom) EnterCustomPage();
}

void InterMissionScript::MarkTabs(InterMissionPageType page) {
    MarkTab(*ShopPageIcon, *ShopPageBackIcon, "shop", page == InterMissionPageType::Shop);
    MarkTab(*MissionPageIcon, *MissionPageBackIcon, "quest", page == InterMissionPageType::Mission);
    MarkTab(*CustomPageIcon, *CustomPageBackIcon, "player", page == InterMissionPageType::Custom);
}

void InterMissionScript::LeavePage() {
    if (CurrentPage == InterMissionPageType::Shop) {
        if (ShopUI) Equipment::SlideOut(*ShopUI->Slide);
        // Takes off whatever the shop was previewing, so the next page shows the soldier in his
        // own equipment.
        ReturnCurrentEquip();
    } else if (CurrentPage == InterMissionPageType::Mission && MissionUI) {
        Equipment::SlideOut(*MissionUI->Slide);
        MissionUI->SetMoneyStatusObjActive(false);
    } else if (CurrentPage == InterMissionPageType::Custom && CustomUI) {
        CustomUI->Hide();
    }
}

void InterMissionScript::EnterShopPage() {
    // Noted before the page is made, since ShopUI is set from then on. Only a page that is opened
    // again has its lock icons refreshed here.
    const bool isNew = !ShopUI;
    if (isNew) ShopUI = CreatePage<ShopUIScript>(*ShopPositionInit);
    SlideBetween(*ShopUI->Slide, *ShopPositionInit, *ShopPosition);
    if (!isNew) ShopUI->RefreshLockIcon();
    MoveCamera(*ShopCameraPosition, CameraRotateDuration);
    MoveStatusPanel(*StatusPosition_Customize, *StatusPosition_Shop);
    // The shop keeps its last item type while closed, so it may reopen on bags, and then the
    // soldier must show his back-side pose at once instead of facing the shop.
    ShowAvatarBag(ShopUI->CurrentType() == CustomizeItemType::Bag);
    if (ShopUI->SuitState) ShopUI->SuitState->RefreshFromEquiped();
}

void InterMissionScript::EnterMissionPage() {
    if (!MissionUI) MissionUI = CreatePage<MissionSelectUIScript>(*MissionPositionInit);
    // Half the usual time: 0.75 seconds with the default duration of 1.5.
    MoveCamera(*MissionCameraPosition, CameraRotateDuration / 2);
    // The status panel is not shown on this page. MoveStatusPanel switches it on again when the
    // shop or the customize page is entered.
    StatusObj->Owner().SetActive(false);
    TurnAvatar(*AvatarLookingMissionPosition, CameraRotateDuration);
    if (MissionUI) {
        SlideBetween(*MissionUI->Slide, *MissionPositionInit, *MissionPosition);
        MissionUI->SetMoneyStatusObjActive(true);
    }
    if (FreeMithrilButton) FreeMithrilButton->SetActive(false);
}

void InterMissionScript::EnterCustomPage() {
    CreateCustomPage();
    MoveCamera(*CustomCameraPosition, CameraRotateDuration);
    MoveStatusPanel(*StatusPosition_Shop, *StatusPosition_Customize);
    // Passing false turns the soldier to the pose for this page, also when he was last showing a
    // bag in the shop.
    ShowAvatarBag(false);
    CustomUI->Show();
    CustomUI->CheckWeaponUpgradePush();
    if (FreeMithrilButton) FreeMithrilButton->SetActive(false);
}

void InterMissionScript::MoveCamera(Object& pose, float seconds) {
    // No start pose is given, so the caller need not know which page the camera is coming from.
    gui::TweenTransform::Begin(SceneCamera->Owner(), seconds, nullptr, pose).ease = gui::Ease::InOut;
}

// Both ends are given, so the panel starts from `from` wherever it was. Coming from the mission
// page, where it is hidden, it still enters the shop from its customize place.
void InterMissionScript::MoveStatusPanel(Object& from, Object& to) {
    StatusObj->Owner().SetActive(true);
    gui::TweenTransform::Begin(StatusObj->Owner(), CameraRotateDuration / 2, from, to).ease = gui::Ease::Out;
}

void InterMissionScript::TurnAvatar(const Object& pose, float seconds) {
    gui::TweenRotation& turn = gui::TweenRotation::Begin(*AvatarFrame, seconds, pose.LocalEulerAngles());
    // Angles wrap at 360, so the target is rewritten relative to the start. From 350 to 10 the
    // difference is 20 and the target becomes 370, a turn of 20 instead of 340 the other way. This
    // has to follow Begin, which supplies the start angle.
    turn.to.y = turn.from.y + DeltaAngle(turn.from.y, turn.to.y);  // the short way round
    turn.ease = gui::Ease::InOut;
}

void InterMissionScript::ShowAvatarBag(bool isShowBag) {
    // The bag pose goes before the page's own. On the mission page without a bag there is no pose,
    // and the soldier is not turned; EnterMissionPage turns him itself.
    const Ref<Object> pose = isShowBag                                     ? AvatarShowBagPosition
                             : CurrentPage == InterMissionPageType::Shop   ? AvatarLookingShopPosition
                             : CurrentPage == InterMissionPageType::Custom ? AvatarLookingCustomPosition
                                                                           : nullptr;
    if (pose) TurnAvatar(*pose, CameraRotateDuration / 2);
}

// The sound and the lesson trigger run on each click on a tab, even when ChangePage returns early
// because the page is already open.
void InterMissionScript::OnClickButton(Ref<Object> button) {
    if (button == ShopButton) {
        PlayMenuSound(AudioName::MENU_BOTTON_SELECT);
        ChangePage(InterMissionPageType::Shop);
    } else if (button == MissionButton) {
        PlayMenuSound(AudioName::MENU_BOTTON_SELECT);
        ChangePage(InterMissionPageType::Mission);
        TutorialManager::GetInstance().Trigger(TutorialTriggerType::MISSION_TUTORIAL);
        // The flag is read and cleared in one step, ahead of the test for an app page. It is
        // therefore used up even where no review can be shown, and the question comes at most once
        // each time the flag is set.
        if (std::exchange(Profile().mReadyToShowRate, false) && AndroidPluginScript::HasAppPage()) {
            UIMsgBox::GetInstance()->ShowReview(this);
        }
    } else if (button == CustomButton) {
        PlayMenuSound(AudioName::MENU_BOTTON_SELECT);
        ChangePage(InterMissionPageType::Custom);
        TutorialManager::GetInstance().Trigger(TutorialTriggerType::COSTUMIZE_TUTORIAL);
    } else if (button == ExitButton) {
        PlayMenuSound(AudioName::MENU_BOTTON_CANCEL);
        Scene::Load(SceneName::MAIN_MENU);
    } else if (button == FreeMithrilButton) {
        Instantiate("UI/Menu/Ads/Prefab/AdsUI");
    }
}

void InterMissionScript::OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) {
    // Messages other than the review question are left alone, and are not closed here either.
    if (whichMsg.EventId != UIMsgBox::EVENT_REVIEW) return;
    // Only Cancel passes true; any other button counts as not having ignored the question.
    Profile().ResetPlayTimesAfterIgnoreRating(buttonId == UIMsg::UIMsgButton::Cancel);
    UIMsgBox::GetInstance()->CloseMessage();
}

void InterMissionScript::ShowPackagePush(bool isExpert) {
    Instantiate("UI/Menu/IAP/Prefab/PackagePushUI");
    // The new page is reached through its own mInstance, not through the result of Instantiate;
    // when none is set, Init is skipped.
    if (PackagePushScript::mInstance) PackagePushScript::mInstance->Init(isExpert);
}

void InterMissionScript::ShowTrialWeaponBuy() { Instantiate("UI/Menu/IAP/Prefab/WeaponTrialPushBuy"); }

void InterMissionScript::RefreshAfterIap() {
    // The soldier goes back to the current loadout first, and then the customize page, if it has
    // been made, fills its slots from the profile again.
    ReturnCurrentEquip();
    if (CustomUI) CustomUI->Refresh();
}

}  // namespace zy
