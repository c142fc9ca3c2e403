/*
 * Builds the battle's screens from templates and lists those loaded, the latest last. Load
 * requests wait in a queue until the manager's step, which first hides, then removes, and only
 * then loads. A status has at most one screen in the list: a repeated request moves the existing
 * one to the end instead of building a second.
 */
#include "game/hud/game_ui_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/unbuilt.h"
#include "engine/assets/resources.h"
#include "engine/host/screen.h"
#include "game/hud/dialogs.h"
#include "game/hud/hud_context.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(GameUIManager);

namespace {

constexpr float WIDEST_PAD_ASPECT = 1.3833333f;
constexpr Vector3 BELOW_THE_LEVEL{0, -1000, 0};

Ref<GameUIManager> instance;

std::string TemplateOf(GameUIStatus status) {
    const GameMode& mode = CurrentMode();
    // 16:9 is about 1.78 and takes the plain template, 4:3 is about 1.33 and takes the one ending
    // in _Pad.
    const std::string form = Screen::Aspect() > WIDEST_PAD_ASPECT ? "" : "_Pad";
    switch (status) {
        case GameUIStatus::UIRader:
            return mode.IsVSMode() ? "UI/HUD/MiniMap/Prefab/PVPRadar" : "UI/HUD/MiniMap/Prefab/UIDemoMap";
        case GameUIStatus::HUD:
            if (mode.IsSingle() || mode.IsCoopMode()) return "UI/HUD/BattleHUD/Prefab/BattleHUD" + form;
            return mode.IsVSMode() ? "UI/HUD/OnlineHUD/Prefab/OnlineHUD" + form : "";
        case GameUIStatus::StoryDialog: return "UI/HUD/FightDialog/Prefab/UIStoryDialog";
        default: return {};
    }
}

Ref<GameUI> CreateScreen(GameUIStatus status) {
    const Ref<Object> source = Resources::TryLoadTemplate(TemplateOf(status));
    if (!source && CurrentMode().IsVSMode()) {
        Unbuilt("the screens of versus battles");
        return nullptr;
    }
    if (!source) {
        LogError("Can't find UI '{}'", EnumName(status));
        return nullptr;
    }
    const bool below = status == GameUIStatus::UIRader || (status == GameUIStatus::HUD && CurrentMode().IsVSMode());
    return (below ? Instantiate(*source, BELOW_THE_LEVEL) : Instantiate(*source))->GetComponent<GameUI>();
}

}  // namespace

Ref<GameUIManager> GameUIManager::GetInstance() { return instance; }

void GameUIManager::OnCreate() { instance = this; }

void GameUIManager::LoadUI(GameUIStatus status, std::optional<GameUIBundle> bundle,
                           std::weak_ptr<GameUIListener> listener) {
    mLoadRequests.push_back({status, std::move(bundle), std::move(listener)});
}

void GameUIManager::LoadHUD(HUDBase::HUDType type) {
    GameUIBundle bundle;
    bundle.Add(HUDBase::BUNDLE_KEY_HUD_TYPE, type);
    LoadUI(GameUIStatus::HUD, bundle);
}

// Outside single battles at normal difficulty the request is dropped without a log entry. The
// pages enter the bundle as a vector of UIDialogData, the exact type that UIStoryDialog::OnInit
// casts them back to.
void GameUIManager::LoadStoryDialog(const std::vector<UIDialogData>& pages) {
    const UserState& profile = DeviceProfile();
    if (profile.GetSkipDialog() && World() && !World()->GetFirstComplete()) return;
    if (profile.GetSelectedDifficultMode() != EDifficultMode::NORMAL || !CurrentMode().IsSingle()) return;
    GameUIBundle bundle;
    bundle.Add(UIStoryDialog::BUNDLE_KEY_STORY_DIALOG, pages);
    LoadUI(GameUIStatus::StoryDialog, bundle);
}

Ref<GameUI> GameUIManager::GetGameUI(GameUIStatus status) const {
    for (const Ref<GameUI>& screen : mUiList) {
        if (screen && screen->UIStatus() == status) return screen;
    }
    return nullptr;
}

// True as soon as a conversation is requested, before its screen exists; a screen already marked
// for removal no longer counts.
bool GameUIManager::IsTellingAStory() const {
    constexpr GameUIStatus STORY = GameUIStatus::StoryDialog;
    if (std::ranges::any_of(mLoadRequests, [](const LoadRequest& request) { return request.status == STORY; })) {
        return true;
    }
    const Ref<GameUI> story = GetGameUI(STORY);
    return story && story->Owner().ActiveSelf() && !Contains(mRemovedStatusList, STORY);
}

void GameUIManager::Update() {
    for (const GameUIStatus status : std::exchange(mHiddenStatusList, {})) SetShown(GetGameUI(status), false);
    for (const GameUIStatus status : std::exchange(mRemovedStatusList, {})) {
        const Ref<GameUI> screen = GetGameUI(status);
        if (!screen) continue;
        std::erase(mUiList, screen);
        Destroy(screen->Owner());
    }
    // A screen may ask for another while it is being loaded.
    while (!mLoadRequests.empty()) {
        // The queue is emptied before it is walked, since a screen's OnInit may add to it; what it
        // adds is loaded in the next pass of the same step.
        for (LoadRequest& request : std::exchange(mLoadRequests, {})) Load(std::move(request));
    }
}

void GameUIManager::Load(LoadRequest request) {
    if (request.status == GameUIStatus::None) return;
    Ref<GameUI> screen = GetGameUI(request.status);
    if (screen) {
        // The latest screen ignores a repeated request, start values included. Any other moves:
        // HUD requested while the list is HUD, UIRader leaves UIRader, HUD, and the screen keeps
        // its first listener.
        if (screen == mUiList.back()) return;
        std::erase(mUiList, screen);
        screen->Owner().SetActive(true);
    } else {
        screen = CreateScreen(request.status);
        if (!screen) return;
        screen->InitUI(request.status);
        screen->SetListener(request.listener);
    }
    // The bundle dies with the request when Load returns, so OnInit must copy what it wants to
    // keep.
    screen->SetGameUIBundle(request.bundle ? &*request.bundle : nullptr);
    mUiList.push_back(screen);
}

}  // namespace zy
