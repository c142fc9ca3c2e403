// The bases of the battle screens: a component that hears its buttons, and a screen with one exchangeable sub-screen.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "base/enum_names.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class GameUI;

ZY_ENUM(GameUIStatus, None, UIRader, HUD, StoryDialog);

// The start values that a screen is loaded with.
class GameUIBundle {
public:
    // Refuses an empty value and a key that is taken.
    bool Add(const std::string& key, std::any value);
    // Null, with an error in the log, for a missing key.
    const std::any* Get(const std::string& key) const;

private:
    std::map<std::string, std::any> mDictionary;
};

class GameUIListener {
public:
    virtual ~GameUIListener() = default;
    virtual void OnMenuClose(GameUIStatus status) = 0;
};

class ComponentUI : public Component {
public:
    // Routes the button's touches to the five handlers below.
    void AddButtonListener(Ref<Object> button);
    void RemoveButtonListener(Ref<Object> button);

    virtual void OnClickThumb(Ref<Object> /*button*/) {}
    virtual void OnDoubleClickThumb(Ref<Object> /*button*/) {}
    virtual void OnHoverThumb(Ref<Object> /*button*/, bool /*isOver*/) {}
    virtual void OnDragThumb(Ref<Object> /*button*/, Vector2 /*delta*/) {}
    virtual void OnPressThumb(Ref<Object> /*button*/, bool /*isPressed*/) {}
};

class GameSubUI {
public:
    virtual ~GameSubUI() = default;

    void Create(GameUI& screen);
    void Destroy();
    void Update() { OnUpdate(); }
    void Show() { OnShow(); }
    void Hide() { OnHide(); }
    Ref<GameUI> GetGameUI() const { return mGameUI; }

protected:
    virtual void OnCreate() = 0;
    virtual void OnDestroy() {}
    virtual void OnUpdate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    Ref<GameUI> mGameUI;
};

class GameUI : public ComponentUI {
public:
    static constexpr int UPDATE_ORDER = -10;  // before its pieces

    GameUIStatus UIStatus() const { return mUIStatus; }
    void InitUI(GameUIStatus status);
    void SetListener(std::weak_ptr<GameUIListener> listener) { mGameUIListener = std::move(listener); }
    void SetGameUIBundle(const GameUIBundle* bundle) { OnInit(bundle); }
    // Both take effect at the screen's next step.
    void LoadSubUI(std::unique_ptr<GameSubUI> subScreen);
    void RemoveSubUI() { mIsRemoveSubUI = true; }
    // Closes the screen and tells its listener. The object stays.
    void Destroy();

    // The bundle may be null.
    virtual void OnInit(const GameUIBundle* /*bundle*/) {}
    virtual void OnUIUpdate() {}
    virtual void OnUIDestroy() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void DropSubUI();

    GameUIStatus mUIStatus = GameUIStatus::None;
    std::unique_ptr<GameSubUI> mGameSubUI;
    std::unique_ptr<GameSubUI> mNextGameSubUI;
    bool mIsRemoveSubUI = false;
    std::weak_ptr<GameUIListener> mGameUIListener;
};

}  // namespace zy
