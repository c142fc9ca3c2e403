// The bases of the battle screens: a component that hears its buttons, and a screen with one exchangeable sub-screen.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class GameUI;
class GameUIBundle;

enum class GameUIStatus { None, UIRader, HUD, StoryDialog };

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
    GameUIStatus UIStatus() const { return mUIStatus; }
    void InitUI(GameUIStatus status);
    void SetGameUIBundle(const GameUIBundle& bundle) { OnInit(bundle); }
    // Both take effect at the screen's next step.
    void LoadSubUI(std::unique_ptr<GameSubUI> subScreen);
    void RemoveSubUI();

    virtual void OnInit(const GameUIBundle& /*bundle*/) {}
    virtual void OnUIUpdate() {}
    virtual void OnUIDestroy() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

private:
    GameUIStatus mUIStatus = GameUIStatus::None;
};

}  // namespace zy
