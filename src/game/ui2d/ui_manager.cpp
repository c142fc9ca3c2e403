/*
 * Routes touches down to controls and commands up to a handler, and steps and draws the controls.
 * Panel and manager offer a touch through the same helper, which stops at the first control that
 * takes it; a panel is itself a control and offers the touch to its children. Control lists can
 * change during these calls, so the loops hold a reference to the control they are calling.
 */
#include "game/ui2d/ui_manager.h"

#include <algorithm>

#include "engine/core/fields.h"
#include "engine/host/screen.h"
#include "game/player/iphone_input_mgr.h"
#include "game/ui2d/sprites/sprite_mesh.h"

namespace zy::ui2d {
namespace {

constexpr int POPUP_DEPTH = 5;
constexpr Vector3 OUT_OF_SIGHT{0, 100000, 0};

// Compares addresses, and a control that is not in the list changes nothing. The erase may drop
// the last owner, so the reference must not be used after it.
void RemoveFirst(Controls& controls, const UIControl& control) {
    const auto found = std::find_if(controls.begin(), controls.end(), [&](auto& c) { return c.get() == &control; });
    if (found != controls.end()) controls.erase(found);
}

// Over a copy, which keeps a control alive through its own handler. One that was removed meanwhile is passed over.
bool Offer(const Controls& controls, const UITouchInner& touch, const bool& isOpen) {
    const Controls offered(controls.rbegin(), controls.rend());
    for (const auto& control : offered) {
        // isOpen is a reference to the manager's own flag and is read again for each control. A
        // handler that disables the manager thereby ends the offering of this touch.
        if (isOpen && control->Enable && Contains(controls, control) && control->HandleInput(touch)) return true;
    }
    return false;
}

}  // namespace

void UIPanelX::Add(std::shared_ptr<UIControl> control) {
    control->SetParent(this);
    m_Controls.push_back(std::move(control));
}

void UIPanelX::Remove(const UIControl& control) { RemoveFirst(m_Controls, control); }

void UIPanelX::ForVisibleChildren(void (UIControl::*step)()) {
    if (!Visible) return;
    // The count is read again on each pass, so a child added by a step gets its turn in the same
    // round.
    for (int i = 0; i < Count(m_Controls); i++) {
        const std::shared_ptr<UIControl> child = m_Controls[i];
        if (child->Visible) (*child.*step)();
    }
}

void UIPanelX::Destory() {
    // The list is emptied before the first child is called, so a child that removes itself cannot
    // disturb the loop.
    for (const auto& child : std::exchange(m_Controls, {})) child->Destory();
}

bool UIPanelX::HandleInput(UITouchInner touch) { return Offer(m_Controls, touch, true); }

void UIPanelX::SendEvent(UIControl& control, int command, float wparam, float lparam) {
    if (UIHandler* handler = m_UIHandler.Get()) {
        handler->HandleEvent(control, command, wparam, lparam);
    } else {
        Raise(command, wparam, lparam);
    }
}

ZY_COMPONENT(UIManager);

void UIManager::Describe(Fields& f) {
    f("LAYER", LAYER);
    f("DEPTH", DEPTH);
    f("CLEAR", CLEAR);
}

// Just stores the values. The mesh and the camera read them when they are initialized, so call
// this before either.
void UIManager::SetParameter(int layer, int depth, bool clear) {
    LAYER = layer;
    DEPTH = depth;
    CLEAR = clear;
}

void UIManager::Add(std::shared_ptr<UIControl> control) {
    control->SetParent(this);
    m_Controls.push_back(std::move(control));
}

void UIManager::Remove(const UIControl& control) { RemoveFirst(m_Controls, control); }

bool UIManager::HandleInput(const UITouchInner& touch) { return Offer(m_Controls, touch, m_Enable); }

void UIManager::HandleTouches() {
    for (const UITouchInner& touch : iPhoneInputMgr::MockTouches()) {
        // Asked before each touch, because the handler of an earlier one may have destroyed this
        // manager.
        if (!IsDestroyed()) HandleInput(touch);
    }
}

void UIManager::SendEvent(UIControl& control, int command, float wparam, float lparam) {
    if (UIHandler* handler = m_UIHandler.Get()) handler->HandleEvent(control, command, wparam, lparam);
}

void UIManager::InitializeSpriteMesh() {
    m_UIMesh = Object::Create("UIMesh", Owner())->AddComponent<UIMesh>();
    m_UIMesh->Initialize(LAYER);
}

void UIManager::InitializeSpriteCamera() {
    m_SpriteCamera = Object::Create("SpriteCamera", Owner())->AddComponent<SpriteCamera>();
    m_SpriteCamera->Initialize(LAYER);
    m_SpriteCamera->SetClear(CLEAR);
    m_SpriteCamera->SetDepth(DEPTH);
    m_SpriteCamera->SetViewport({0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())});
}

void UIManager::Destory() {
    if (m_UIMesh) m_UIMesh->Destory();
}

void UIManager::Start() { ResetPose(Owner()); }

void UIManager::LateUpdate() {
    for (int i = 0; i < Count(m_Controls); i++) {
        const std::shared_ptr<UIControl> control = m_Controls[i];
        // Hidden controls are updated too. Visible is tested afterwards, so a control that shows
        // itself in Update is drawn in the same frame.
        control->Update();
        if (control->Visible) control->Draw();
    }
}

ZY_COMPONENT(PopupScript);

void PopupScript::OnCreate() {
    m_UIManager = Owner().AddComponent<UIManager>();
    m_UIManager->SetParameter(UI_LAYER, POPUP_DEPTH, false);
    m_UIManager->SetUIHandler(this);
}

void PopupScript::Update() {
    // Repeated each frame: the manager sits on the same object and resets its pose in Start, so a
    // position set once at creation could be lost.
    Owner().SetPosition(OUT_OF_SIGHT);
    if (m_UIManager) m_UIManager->HandleTouches();
}

}  // namespace zy::ui2d
