#include "game/fx/tutorial_script.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/assets/resources.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/frame/data_names.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/frame/ui/ui_localization_x.h"
#include "game/frame/ui_state_manager.h"
#include "game/fx/audio_name.h"
#include "game/fx/menu_music_script.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/user_state_ui.h"
#include "game/menus/front/front_support.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/menus/front/login_page_script.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "game/menus/loadout/mission_select_ui_script.h"
#include "game/player/virtual_cursor_script.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"
#include "game/services/service_settings.h"
#include "gui/gui.h"

namespace zy {

using Front::Profile;
using namespace TutorialTriggerType;

namespace {

constexpr Vector2 PICTURE_SIZE{1136, 640};
constexpr float MARK_SCALE = 0.7f;
constexpr int FIRST_STAGE = 0;
constexpr int FIRST_SUB_STAGE = 1;

enum TextColumn { PAGE, KEYS, X, Y, WIDTH };

// A text of the controls is for one kind of hands: its keys end in _KEYS for a keyboard and mouse, in _TOUCH for a
// touch screen, and the other kind's text is not shown. Any other text is for both.
bool IsForTheseHands(const std::string& keys) {
    if (keys.ends_with("_KEYS")) return !Input::IsTouchPlatform();
    if (keys.ends_with("_TOUCH")) return Input::IsTouchPlatform();
    return true;
}

void ShowStoryDialog(const std::string& id) {
    GameUIManager::GetInstance()->LoadStoryDialog(UserStateUI::GetInstance().StoryDialogManager().LoadDialog(id));
}

void StartFirstMission() {
    UserState& profile = Profile();
    profile.SetSelectedStageIndex(FIRST_STAGE);
    profile.SetSelectedSubStageIndex(FIRST_SUB_STAGE);
    profile.SetSelectedDifficultMode(EDifficultMode::NORMAL);
    GameApp::GetInstance().Save();
    GameApp::GetInstance().GetGameMode() = {NetworkType::Single, Mode::CamPain};

    const LevelConfig* level = profile.GetLevelConfig(FIRST_STAGE, FIRST_SUB_STAGE);
    if (!level) return LogError("The campaign has no first level");
    if (MenuMusicScript::mInstance) MenuMusicScript::mInstance->Stop();
    MissionSelectUIScript::ShowLoadingPage(EDifficultMode::NORMAL, FIRST_STAGE, FIRST_SUB_STAGE);
    ZyVoidDataManager::TryGetRandomDropFromOnline(EDifficultMode::NORMAL, FIRST_STAGE, FIRST_SUB_STAGE, false);
    GameWorld::LoadLevel(level->levelName, ELevelType::GAME);
}

void ResumeBattle() {
    Time::SetScale(1);
    GameApp::GetInstance().GetUIStateManager()->CvGoToPhase(UIStateManager::PHASE_GAME, true, false, false);
    VirtualCursorScript::_HideCursor();
}

void TurnHubTo(InterMissionPageType page) {
    if (const Ref<InterMissionScript> hub = InterMissionScript::GetInstance()) hub->ChangePage(page);
}

// Only from the page the hub opens on: a player who came back from battle asking for the shop stays there.
void TurnHubFromItsStartTo(InterMissionPageType page) {
    const Ref<InterMissionScript> hub = InterMissionScript::GetInstance();
    if (hub && hub->CurrentPage == InterMissionPageType::Mission) hub->ChangePage(page);
}

}  // namespace

ZY_COMPONENT(TutorialScript);

void TutorialScript::Describe(Fields& f) {
    f("RightButton", RightButton).Required();
    f("LeftButton", LeftButton).Required();
    f("ExitButton", ExitButton).Required();
    f("FullScreenButton", FullScreenButton).Required();
    f("barTemplate", barTemplate).Required();
    f("TextureObject", TextureObject).Required();
    f("Grid", Grid).Required();
    f("ProgressBar", ProgressBar).Required();
    f("ProgressWords", ProgressWords);
    f("TextAnchor", TextAnchor).Required();
    f("TextTemplate", TextTemplate).Required();
}

void TutorialScript::OnCreate() {
    mInstance = this;
    FitToScreen();
    KeepBehindLoadingScreen();
}

void TutorialScript::OnEnable() { VirtualCursorScript::_ShowCursor(); }

void TutorialScript::Start() {
    gui::BindClick(*this, &TutorialScript::OnClick, {RightButton, LeftButton, ExitButton});
    // Story dialogs need one in the menus too.
    if (!GameUIManager::GetInstance()) Owner().AddComponent<GameUIManager>();
    CreateMarks();
    Fresh();

    if (IsFreeWatch()) {
        ProgressBar->SetActive(false);
    } else {
        for (const Ref<Object>& control : {Ref<Object>(Grid->Owner()), LeftButton, ExitButton})
            control->SetActive(false);
        gui::BindClick(*this, &TutorialScript::OnClick, {FullScreenButton});
    }
    SetDepedency();
    TutorialManager::GetInstance().SetTutorialWatched(mTutorialType, true);
    GameApp::GetInstance().Save();
}

void TutorialScript::CreateMarks() {
    int lastUsed = -1;
    for (const TutorialData& page : TutorialManager::GetInstance().GetToDoList())
        lastUsed = std::max(lastUsed, page.index);

    for (int i = 0; i < TutorialTexNum; ++i) {
        const Ref<Object> mark = gui::AddCell(*barTemplate, Grid->Owner());
        mark->SetLocalScale(Vector3::ONE * MARK_SCALE);
        mark->SetActive(i <= lastUsed);
        barList.push_back(mark);
    }
    Grid->Reposition();
}

// Seeing one sequence unlocks or locks others.
void TutorialScript::SetDepedency() {
    TutorialManager& manager = TutorialManager::GetInstance();
    if (mTutorialType == FIRST_BOSS) {
        // With no account service there is nothing to register with: a registration left pending would only open
        // the options' Account page unasked, the next time he opens the options.
        if (!Profile().HasLoginOnline() && ServiceSettings::HasAccountService()) {
            manager.SetTutorialWatched(REGISTER_TUTORIAL, false);
            LoginPageScript::mTurnToRegister = true;
        }
        manager.SetTutorialWatched(VOID_TUTORIAL, false);
    }
    if (mTutorialType == VOID_TUTORIAL) manager.SetTutorialWatched(VOID_COMPOSE, false);
    if (mTutorialType == SHOP_TUTORIAL) manager.SetTutorialWatched(SUIT_SET_TUTORIAL, true);
    if (mTutorialType == VOID_COMPOSE) Profile().mReadyToShowRate = true;
}

void TutorialScript::Fresh() {
    mToDoList = TutorialManager::GetInstance().GetToDoList();
    currentIndex = 0;
    GetData(currentIndex);
    SetBar();
}

void TutorialScript::TurnTo(int index) {
    if (!HasIndex(mToDoList, index)) return OnTutorialFinish();
    currentIndex = index;
    GetData(currentIndex);
    SetBar();
}

void TutorialScript::SetBar() {
    const int lit = mToDoList.empty() ? -1 : mToDoList[currentIndex].index;
    for (int i = 0; i < Count(barList); ++i) barList[i]->Find("OnBar")->SetActive(i == lit);
}

void TutorialScript::GetData(int index) {
    if (mToDoList.empty()) return Log("Tutorial Data Cannot be read from xls.");

    const TutorialData& page = mToDoList[index];
    page.type == TutorialType::TEXTURE ? ShowPicture(page) : ShowStoryDialog(page.ID);
    NameTheNextButton();
    RightButton->SetActive(IsFreeWatch());
    if (IsFreeWatch()) return;
    realDeltaTime = 0;
    ProgressBar->SetLocalScale({0, 1, 1});
}

// The button that closes the pages says so, where the pages end with it: a new player who read "Next" there clicked
// on for a page that never came, and in battle his click was a shot. The story goes on into the first battle's
// lessons, and the first of them into the firing ones, so their last pages still lead on.
void TutorialScript::NameTheNextButton() {
    const bool isLastPage = currentIndex + 1 >= Count(mToDoList);
    const bool leadsOn = mTutorialType == GAME_STORY || mTutorialType == FIRST_MISSION;
    const char* key = isLastPage && !leadsOn ? "LOC_TUTORIAL_DONE" : "LOC_TUTORIAL_NEXT";
    RightButton->GetComponentInChildren<gui::Label>()->SetKey(key);
    if (ProgressWords) ProgressWords->SetKey(key);
}

void TutorialScript::ShowPicture(const TutorialData& page) {
    gui::DestroyChildren(*TextureObject);
    currentTexturePath = page.texturePath;
    LoadPicture();

    for (const Ref<Object>& label : textList) Destroy(label);
    textList.clear();
    const GameDataTable& texts = GetSheet(DataFileName::TUTORIAL, DataSheetName::TUTORIAL_TEXT);
    for (int row = 0; row < texts.Count(); ++row) {
        if (texts.GetString(row, PAGE) != page.ID || !IsForTheseHands(texts.GetString(row, KEYS))) continue;
        const Ref<Object> label = gui::AddCell(*TextTemplate, *TextAnchor);
        label->SetLocalPosition({texts.GetFloat(row, X), -texts.GetFloat(row, Y), 0});
        label->GetComponent<gui::Label>()->SetWidth(texts.GetInt(row, WIDTH));
        label->GetComponent<UILocalizationX>()->SetText(texts.GetString(row, KEYS));
        textList.push_back(label);
    }
}

void TutorialScript::LoadPicture() {
    if (const Ref<Object> picture = Resources::TryLoadTemplate(currentTexturePath)) {
        gui::AddCell(*picture, *TextureObject);
    } else {
        LogError("{} deosn't exist!", currentTexturePath);
    }
}

// The picture and its texts fill the screen's width, or its height where that would cut them off.
void TutorialScript::FitToScreen() {
    const Vector2 view = gui::Root::ViewSize();
    const float scale = std::min(view.x / PICTURE_SIZE.x, view.y / PICTURE_SIZE.y);
    TextureObject->SetLocalScale({scale, scale, 1});
    TextAnchor->SetLocalScale({scale, scale, 1});
    TextAnchor->SetLocalPosition(Vector3{-PICTURE_SIZE.x, PICTURE_SIZE.y, 0} * (scale / 2));
}

// A page that opens with a scene is shown once the loading screen has gone, not through its tips as it fades.
void TutorialScript::KeepBehindLoadingScreen() {
    const Ref<LoadingUIScript> loadingScreen = LoadingUIScript::mInstance;
    const bool isCovered = loadingScreen && loadingScreen->IsLoading();
    const Ref<gui::Root> root = Owner().GetComponent<gui::Root>();
    root->alpha = isCovered ? 0 : 1;
    root->takesInput = !isCovered;
}

void TutorialScript::Update() {
    FitToScreen();
    KeepBehindLoadingScreen();
    const Ref<LoadingUIScript> loadingScreen = LoadingUIScript::mInstance;
    if (!loadingScreen || !loadingScreen->IsLoading()) realDeltaTime += Time::RealDelta();
    const float waited = Clamp01(realDeltaTime / skipTime);
    ProgressBar->SetLocalScale({waited, 1, 1});

    if (const Ref<Object> dialog = Scene::Find("UIStoryDialog(Clone)")) {
        // It is drawn, and takes its clicks, in front of the page.
        const int depth = Owner().GetComponent<gui::Root>()->depth;
        if (const Ref<gui::Root> root = dialog->GetComponent<gui::Root>()) root->depth = depth + 1;
        RightButton->SetActive(false);
    } else if (realDeltaTime >= skipTime) {
        RightButton->SetActive(true);
    }
    // The button's words come up with the gauge, so that its place never reads as a button with nothing on it, and
    // are still faint while a click on them would be lost. The button itself, once up, has its own.
    if (ProgressWords) ProgressWords->SetAlpha(RightButton->ActiveSelf() ? 0 : waited);
    // A picture page whose picture is missing keeps trying, and says so.
    const bool isPicturePage = HasIndex(mToDoList, currentIndex) && mToDoList[currentIndex].type == TutorialType::TEXTURE;
    if (isPicturePage && TextureObject->ChildCount() == 0) LoadPicture();
}

void TutorialScript::OnClick(Ref<Object> go) {
    if (mFinished || (go == FullScreenButton && !RightButton->ActiveSelf())) return;

    Front::PlaySound(go == ExitButton ? AudioName::MENU_BOTTON_CANCEL : AudioName::MENU_BOTTON_OK);
    if (go == ExitButton) return OnTutorialFinish();
    TurnTo(currentIndex + (go == LeftButton ? -1 : 1));
}

void TutorialScript::OnTutorialFinish() {
    const std::string type = mTutorialType;
    if (type == FIRST_MISSION && TutorialManager::GetInstance().Trigger(ATTACK_TUTORIAL)) return Fresh();

    mFinished = true;
    // The story's page stays, to hide the title until the level takes its place.
    if (type == GAME_STORY) return StartFirstMission();

    Destroy(Owner());
    if (type == FIRST_MISSION || type == ATTACK_TUTORIAL || type == BOSS_INSTRUCTION) ResumeBattle();
    if (type == VOID_TUTORIAL) TurnHubFromItsStartTo(InterMissionPageType::Custom);
    if (type == SHOP_TUTORIAL || type == SUIT_SET_TUTORIAL) TurnHubTo(InterMissionPageType::Shop);
    if (type == FIRST_BOSS) {
        ShowStoryDialog(
            fmt::format("{}-{}", Profile().GetSelectedStageIndex() + 1, Profile().GetSelectedSubStageIndex()));
        Front::PlaySound(AudioName::MENU_MISSION_DIALOGUE);
    }
}

}  // namespace zy
