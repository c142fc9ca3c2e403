// The on-screen sticks: the knob, the placing and measuring of both, and the fader.
#include "game/player/joystick.h"

#include "engine/render/camera.h"
#include "game/frame/ui_state_manager.h"
#include "game/hud/user_state_hud.h"
#include "game/player/input_controller.h"
#include "game/player/joystick_hide.h"
#include "game/player/joystick_manager.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"
#include "gui/gui.h"

namespace zy {

using namespace PlayerContext;

ZY_COMPONENT(Joystick);
ZY_COMPONENT(JoystickManager);
ZY_COMPONENT(JoystickHide);

namespace {

constexpr float SWAPPED_OFFSET = 0.37f;  // of the screen's width
constexpr float HOLD_SECONDS = 1;
constexpr float FADE_SECONDS = 2;

Ref<JoystickManager> manager;
Ref<JoystickHide> fader;

void AnchorTo(Ref<gui::Anchor> anchor, gui::Pivot corner, float offset) {
    anchor->side = corner;
    anchor->relativeOffset = {offset, 0};
}

}  // namespace

void Joystick::Describe(Fields& f) {
    f("inner", inner).Required();
    f("outer", outer).Required();
    f("radius", radius);
}

// The knob's resting place, read once; OnDrag measures from it and OnPress returns to it.
void Joystick::Start() { initInnerPos = inner->LocalPosition().XY(); }

void Joystick::Hide() { SetShown(false); }

void Joystick::Show() { SetShown(true); }

// The hit box goes with the picture, so a hidden stick takes no presses.
void Joystick::SetShown(bool shown) {
    inner->SetActive(shown);
    outer->SetActive(shown);
    gui::SetHitBoxEnabled(Owner(), shown);
}

void Joystick::OnDrag(Vector2 screenDelta) {
    const Ref<UIStateManager> phases = GameApp::GetInstance().GetUIStateManager();
    if (phases && phases->CvGetCurrentPhase() == UIStateManager::PHASE_PAUSE) return;
    const Vector3 knob = inner->LocalPosition();
    // The finger moves in pixels and the knob in layout units, hence the division; the result is
    // the knob's new distance from rest.
    Vector2 offset = knob.XY() + screenDelta / gui::Root::PixelScale() - initInnerPos;
    // Clamps to the ring and keeps the direction: with radius 60, an offset of (90, 120) is 150
    // long and becomes (36, 48).
    if (offset.Length() > radius) offset = offset.Normalized() * radius;
    inner->SetLocalPosition(ToVector3(initInnerPos + offset, knob.z));
}

void Joystick::OnPress(bool pressed) {
    if (!pressed) inner->SetLocalPosition(ToVector3(initInnerPos));
}

Ref<JoystickManager> JoystickManager::GetInstance() { return manager; }

void JoystickManager::Describe(Fields& f) {
    f("m_MoveJoystick", m_MoveJoystick).Required();
    f("m_ShootJoystick", m_ShootJoystick).Required();
}

void JoystickManager::OnCreate() {
    manager = this;
    ChangeSide();
}

void JoystickManager::Update() {
    // Tried again each frame until there is a local player to measure for.
    if (!mInit) mInit = Measure();
}

// By now the anchors have moved the sticks.
void JoystickManager::LateUpdate() {
    // The request is used up even when no player is found; before the first success Update keeps
    // trying anyway.
    if (std::exchange(mChangeSide, false)) Measure();
}

void JoystickManager::Hide() {
    m_MoveJoystick->Hide();
    m_ShootJoystick->Hide();
}

void JoystickManager::Show() {
    m_MoveJoystick->Show();
    m_ShootJoystick->Show();
}

void JoystickManager::ChangeSide() {
    using gui::Pivot;
    const bool swapped = DeviceProfile().GetChangeSide();
    const float offset = swapped ? SWAPPED_OFFSET : 0;
    // The anchors trade corners and are then pushed back inwards: on a screen 1000 wide, the move
    // stick's anchor lands at 630 and the shoot stick's at 370. Unswapped, both offsets are zero.
    AnchorTo(Owner().Find<gui::Anchor>("Anchor-BottomLeft"), swapped ? Pivot::BottomRight : Pivot::BottomLeft, -offset);
    AnchorTo(Owner().Find<gui::Anchor>("Anchor-BottomRight"), swapped ? Pivot::BottomLeft : Pivot::BottomRight, offset);
    // The anchors haven't moved yet, so measuring here would give the old centres; LateUpdate does
    // it.
    mChangeSide = true;
}

Vector2 JoystickManager::ScreenCenter(const Joystick& stick) const {
    return gui::Root::Of(Owner())->GetCamera()->WorldToScreenPoint(stick.Owner().Position()).XY();
}

Vector2 JoystickManager::GetMoveJoystickCenter() const { return ScreenCenter(*m_MoveJoystick); }

Vector2 JoystickManager::GetShootJoystickCenter() const { return ScreenCenter(*m_ShootJoystick); }

// Layout units back to pixels, the reverse of the division in OnDrag, so that the radius matches
// the screen centres.
float JoystickManager::GetMoveJoystickRadius() const { return m_MoveJoystick->radius * gui::Root::PixelScale(); }

float JoystickManager::GetShootJoystickRadius() const { return m_ShootJoystick->radius * gui::Root::PixelScale(); }

bool JoystickManager::Measure() {
    // World may be null, and the input controller belongs to the player, so nothing is written
    // until both exist.
    const Ref<LocalPlayer> player = World() ? World()->GetLocalPlayer() : nullptr;
    if (!player) return false;
    JoystickHUD& sticks = UserStateHUD::GetInstance().Joystick();
    sticks.MoveCenter = GetMoveJoystickCenter();
    sticks.ShootCenter = GetShootJoystickCenter();
    sticks.Radius = GetMoveJoystickRadius();
    player->inputController->ResetJoystickStatus();
    return true;
}

Ref<JoystickHide> JoystickHide::GetInstance() { return fader; }

void JoystickHide::Describe(Fields& f) {
    f("inner", inner).Required();
    f("outer", outer).Required();
}

void JoystickHide::OnCreate() { fader = this; }

void JoystickHide::Start() {
    pressTimer.SetTimer(HOLD_SECONDS, false);
    // Paused until the first press, or Update could fade an untouched stick.
    pressTimer.Pause();
    Fresh();
}

void JoystickHide::Fresh() { enableHide = DeviceProfile().GetAutoHide(); }

void JoystickHide::OnPress(bool pressed) {
    if (!pressed) {
        pressTimer.Pause();  // or a short tap would hide the stick for good
        // Done even with the option off, so a stick faded earlier still comes back.
        Fade(true);
    } else if (enableHide) {
        pressTimer.Do();
    }
}

void JoystickHide::Update() {
    if (!enableHide || !pressTimer.Ready()) return;
    Fade(false);
    // Otherwise the timer would stay ready and the fade would be started again each frame.
    pressTimer.Pause();
}

void JoystickHide::Fade(bool show) {
    const std::array fades = {inner->GetComponent<gui::TweenAlpha>(), outer->GetComponent<gui::TweenAlpha>()};
    // Both or neither, so that knob and ring can't fade apart.
    if (!fades[0] || !fades[1]) return;
    for (const Ref<gui::TweenAlpha>& fade : fades) {
        fade->duration = FADE_SECONDS;
        fade->Play(show);
    }
}

}  // namespace zy
