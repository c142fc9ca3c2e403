// The toolkit's containers. Touches go from the last control added to the first, and commands climb to a handler.
// A handler may add, remove and destroy controls while it is being called.
#pragma once

#include "engine/core/component.h"
#include "game/ui2d/controls/ui_control.h"

namespace zy::ui2d {

class SpriteCamera;
class UIMesh;

using Controls = std::vector<std::shared_ptr<UIControl>>;

// Hidden and disabled until it is shown. Without a handler it reports its children's commands as its own.
class UIPanelX : public Composite<UIControl> {
public:
    UIPanelX() { Visible = Enable = false; }

    void SetUIHandler(Link<UIHandler> ui_handler) { m_UIHandler = std::move(ui_handler); }
    void Add(std::shared_ptr<UIControl> control) override;
    void Remove(const UIControl& control);
    void Clear() { m_Controls.clear(); }
    virtual void Show() { Visible = Enable = true; }
    virtual void Hide() { Visible = Enable = false; }
    virtual void UpdateLogic() {}

    void Draw() override { ForVisibleChildren(&UIControl::Draw); }
    void Update() override { ForVisibleChildren(&UIControl::Update); }
    void Destory() override;
    bool HandleInput(UITouchInner touch) override;
    void SendEvent(UIControl& control, int command, float wparam, float lparam) override;

protected:
    Controls m_Controls;

private:
    void ForVisibleChildren(void (UIControl::*step)());

    Link<UIHandler> m_UIHandler;
};

// The root. It steps and draws its controls after every frame, but puts none of their sprites on the screen.
class UIManager : public Component, public UIContainer {
public:
    void SetParameter(int layer, int depth, bool clear);
    void SetUIHandler(Link<UIHandler> ui_handler) { m_UIHandler = std::move(ui_handler); }
    void SetEnable(bool enable) { m_Enable = enable; }
    void Add(std::shared_ptr<UIControl> control) override;
    void Remove(const UIControl& control);
    void RemoveAll() { m_Controls.clear(); }
    Controls& GetControls() { return m_Controls; }

    bool HandleInput(const UITouchInner& touch);
    // Offers each of this frame's touches.
    void HandleTouches();
    void DrawSprite(UISpriteX&) override {}
    void SendEvent(UIControl& control, int command, float wparam, float lparam) override;

    void InitializeSpriteMesh();
    void InitializeSpriteCamera();
    // Empties the mesh, if it has one; the controls stay.
    void Destory();

    void Describe(Fields& f) override;
    void Start() override;
    void LateUpdate() override;

    int LAYER = 0;
    int DEPTH = 0;
    bool CLEAR = false;

private:
    Ref<UIMesh> m_UIMesh;
    Ref<SpriteCamera> m_SpriteCamera;
    Link<UIHandler> m_UIHandler;
    Controls m_Controls;
    bool m_Enable = true;
};

// The popup layer, on a scene's object "Popup".
class PopupScript : public Component, public UIHandler {
public:
    static constexpr const char* OBJECT_NAME = "Popup";
    // Where the game's managers put their meshes.
    static constexpr int UI_LAYER = 24;

    void OnCreate() override;
    void Update() override;
    void HandleEvent(UIControl&, int, float, float) override {}
    void CvFree() { m_UIManager->RemoveAll(); }

    Ref<UIManager> m_UIManager;
};

}  // namespace zy::ui2d
