/*
 * Runs a battle screen and the one sub-screen it can carry. Requests to load or remove a
 * sub-screen are only noted, and the screen's next step carries them out, so a sub-screen may ask
 * for its own replacement from within its own update. Showing, hiding and closing the screen reach
 * the sub-screen before the screen's own handler.
 */
#include "game/hud/game_ui.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "gui/event_listener.h"

namespace zy {

bool GameUIBundle::Add(const std::string& key, std::any value) {
    if (mDictionary.contains(key)) {
        LogError("GameUIBundle has contained key '{}'", key);
        return false;
    }
    if (!value.has_value()) {
        LogError("The value '' you want to add to GameUIBundle is null");
        return false;
    }
    mDictionary.emplace(key, std::move(value));
    return true;
}

const std::any* GameUIBundle::Get(const std::string& key) const {
    const auto found = mDictionary.find(key);
    if (found != mDictionary.end()) return &found->second;
    LogError("The key '{}' does not exist in GameUIBundle.", key);
    return nullptr;
}

void ComponentUI::AddButtonListener(Ref<Object> button) {
    gui::EventListener& listener = gui::EventListener::Get(*button);
    listener.onClick.Add(*this, &ComponentUI::OnClickThumb);
    listener.onDoubleClick.Add(*this, &ComponentUI::OnDoubleClickThumb);
    listener.onHover.Add(*this, &ComponentUI::OnHoverThumb);
    listener.onDrag.Add(*this, &ComponentUI::OnDragThumb);
    listener.onPress.Add(*this, &ComponentUI::OnPressThumb);
}

void ComponentUI::RemoveButtonListener(Ref<Object> button) {
    gui::EventListener& listener = gui::EventListener::Get(*button);
    listener.onClick.Remove(*this);
    listener.onDoubleClick.Remove(*this);
    listener.onHover.Remove(*this);
    listener.onDrag.Remove(*this);
    listener.onPress.Remove(*this);
}

// The screen is known before OnCreate runs and until OnDestroy has returned, so both may call
// GetGameUI.
void GameSubUI::Create(GameUI& screen) {
    mGameUI = screen;
    OnCreate();
}

void GameSubUI::Destroy() {
    OnDestroy();
    mGameUI = nullptr;
}

void GameUI::InitUI(GameUIStatus status) {
    mIsRemoveSubUI = false;
    mUIStatus = status;
}

// A second request before the next step replaces the first, which is freed without OnCreate or
// OnDestroy.
void GameUI::LoadSubUI(std::unique_ptr<GameSubUI> subScreen) {
    if (subScreen) mNextGameSubUI = std::move(subScreen);
}

void GameUI::DropSubUI() {
    if (mGameSubUI) mGameSubUI->Destroy();
    mGameSubUI.reset();
}

void GameUI::Destroy() {
    DropSubUI();
    OnUIDestroy();
    if (const auto listener = mGameUIListener.lock()) listener->OnMenuClose(mUIStatus);
}

// With a removal and a load both waiting, the old sub-screen goes and the new one comes in the
// same step; the new one gets its first OnUpdate a step later.
void GameUI::Update() {
    if (std::exchange(mIsRemoveSubUI, false)) DropSubUI();
    if (mNextGameSubUI) {
        DropSubUI();
        mGameSubUI = std::move(mNextGameSubUI);
        mGameSubUI->Create(*this);
    } else if (mGameSubUI) {
        mGameSubUI->Update();
    }
    OnUIUpdate();
}

void GameUI::OnEnable() {
    if (mGameSubUI) mGameSubUI->Show();
    OnShow();
}

void GameUI::OnDisable() {
    if (mGameSubUI) mGameSubUI->Hide();
    OnHide();
}

}  // namespace zy
