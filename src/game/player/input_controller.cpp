#include "game/player/input_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "game/frame/game_app_script.h"
#include "game/frame/global.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/user_state_hud.h"
#include "game/menus/front/loading_ui_script.h"
#include "game/player/hud_shortcuts.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/user_state.h"
#include "game/services/corvane_plugin.h"
#include "game/skills/player_skill.h"
#include "game/weapons/sniper.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr int MAX_TOUCHES = 2;
constexpr Vector2 DRAG_TURN{0.3f, 0.16f};  // for each pixel
constexpr float SCOPE_DEAD_ZONE = 0.1f;    // of the shoot stick's radius

// How the shoot stick turns the camera, for each pixel of deflection.
struct StickTurn {
    float inside;
    float outside;
};
constexpr StickTurn HELD_TURN{0.005f, 0.01f / 3};
constexpr StickTurn DRAGGED_TURN{0.002f, 0.006f / 3};

constexpr float FIRE_SWITCH_INTERVAL = 0.2f;
// After a pause or a page, quicker than a player means a click for the battle: the second of a double click, say.
constexpr float CLICK_AFTER_PAUSE_SECONDS = 0.4f;
constexpr std::array SKILL_BUTTONS = {"Positive1", "Positive2", "Positive3"};
constexpr std::array BAR_BUTTONS = {"Item1", "Item2", "Item3"};

constexpr float TRIGGER_THRESHOLD = 0.12f;
constexpr float CONTROLLER_TURN = 1.5f;
constexpr float CONTROLLER_TURN_FIRING = 0.5f;
constexpr std::array CONTROLLER_SKILL_BUTTONS = {"joystick button 1", "joystick button 3", "joystick button 2"};

constexpr float VERSUS_BACKWARD_FACTOR = 0.9f;
constexpr Vector3 DOWNWARD_PULL{0, -1.9f, 0};
constexpr float MIN_STICK_USE = 0.1f;

JoystickHUD& Sticks() { return UserStateHUD::GetInstance().Joystick(); }

MoveDirection DominantDirection(const Vector3& move) {
    if (std::abs(move.x) > std::abs(move.z)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.z > 0 ? MoveDirection::Forward : MoveDirection::Backward;
}

bool IsInMoveRegion(Vector2 position) {
    const float width = static_cast<float>(Screen::Width());
    const float ratio = Sticks().MoveJoystickRatio;
    return DeviceProfile().GetChangeSide() ? position.x > width * (1 - ratio) : position.x < width * ratio;
}

float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

// The loading screen hides the battle, which starts behind it.
bool IsLoadingScreenUp() { return LoadingUIScript::mInstance && LoadingUIScript::mInstance->IsLoading(); }

}  // namespace

void InputController::Init() {
    ResetJoystickStatus();
    ResetSensitivity(static_cast<uint8_t>(DeviceProfile().TouchInputSensitivity));
    Block = false;
    fireSwitchTimer.SetTimer(FIRE_SWITCH_INTERVAL, true);
}

void InputController::ResetJoystickStatus() {
    thumbCenterToScreen = Sticks().MoveCenter;
    shootThumbCenterToScreen = Sticks().ShootCenter;
    thumbRadius = Sticks().Radius;
}

void InputController::ResetSensitivity(uint8_t level, bool isPadBoss) {
    const uint8_t steps = isPadBoss ? static_cast<uint8_t>(2 * level) : level;
    initSensitivityFactor = sensitivityFactor =
        Global::MIN_SENSITIVITY * std::pow(Global::SENSITIVITY_STEP, static_cast<float>(steps));
}

void InputController::ResetJoystickControlTime() { LeftJoystickControlTime = RightJoystickControlTime = TotalTime = 0; }

bool InputController::NeedShowContorlTip() const {
    return LeftJoystickControlTime / TotalTime < MIN_STICK_USE || RightJoystickControlTime / TotalTime < MIN_STICK_USE;
}

void InputController::Process() {
    CameraRotation = {};
    moveDirection = {};
    inputInfo.fire = inputInfo.moving = false;
    if (Block) {
        isFireing = false;
        return;
    }
    player = World()->GetLocalPlayer();
    if (Input::IsTouchPlatform()) {
        ReadTouches();
    } else {
        ReadKeyboardAndMouse();
    }
    if (GameAppScript::IsControllerConnected) ReadController();
    if (DeviceProfile().GetHorizontalJoyStickRevert()) CameraRotation.x = -CameraRotation.x;
    if (DeviceProfile().GetVerticalJoyStickRevert()) CameraRotation.y = -CameraRotation.y;
    // A stroke, a drag or a stick over the loading screen would turn the view unseen, and the level would open
    // looking aside and at the ground: the view keeps the heading and the pitch it starts with.
    if (IsLoadingScreenUp()) CameraRotation = {};

    inputInfo.dir = DominantDirection(moveDirection);
    TurnMoveIntoWorld();
    inputInfo.moveDirection = moveDirection;

    if (moveDirection != Vector3::ZERO) LeftJoystickControlTime += Time::Delta();
    if (CameraRotation != Vector2::ZERO) RightJoystickControlTime += Time::Delta();
    TotalTime += Time::Delta();
}

void InputController::TurnMoveIntoWorld() {
    if (CurrentMode().IsVSMode()) {
        moveDirection = moveDirection.Normalized();
        if (moveDirection.z < 0) moveDirection.z *= VERSUS_BACKWARD_FACTOR;
    }
    if (player->GetSkills().HasSkill(SkillsType::JOYSTICK_REVERT)) moveDirection = -moveDirection;
    const auto camera = ThirdPersonStandardCameraScript::OnMainCamera();
    const Quaternion facing =
        player->GetObject()->Rotation() * Quaternion::Euler(0, camera ? -camera->WeaponAngleH : 0, 0);
    moveDirection = facing * moveDirection;
    if (World()->State != GameState::SwitchBossLevel) moveDirection += DOWNWARD_PULL;
}

bool InputController::IsScoped() const {
    const Ref<Sniper> sniper = player->GetWeapon().As<Sniper>();
    return sniper && sniper->isAiming();
}

void InputController::ReadTouches() {
    const std::vector<Touch>& touches = Input::Touches();
    if (touches.empty()) thumbTouchFingerId = shootingTouchFingerId = NO_FINGER;
    sensitivityFactor = IsScoped() ? initSensitivityFactor / 2 : initSensitivityFactor;

    bool restsOnShootCenter = false;
    for (int i = 0; i < std::min(Count(touches), MAX_TOUCHES); ++i) {
        const Touch& touch = touches[i];
        if (touch.phase == TouchPhase::Began) {
            BeginTouch(touch);
        } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            EndTouch(touch);
        } else if (IsOnMoveStick(touch)) {
            HoldMoveStick(touch);
        } else {
            const bool dragging = touch.phase == TouchPhase::Moved;
            if (dragging) DragCamera(touch);
            HoldShootStick(touch, dragging);
            restsOnShootCenter = Distance(touch.position, shootThumbCenterToScreen) < thumbRadius * SCOPE_DEAD_ZONE;
        }
    }
    if (restsOnShootCenter && IsScoped()) CameraRotation = {};
}

bool InputController::IsOnMoveStick(const Touch& touch) const {
    return touch.fingerId == thumbTouchFingerId ||
           (touch.position - thumbCenterToScreen).SqrLength() < Square(thumbRadius);
}

// The move stick floats to wherever a thumb comes down on its side.
void InputController::BeginTouch(const Touch& touch) {
    if (!Sticks().IsFixed && IsInMoveRegion(touch.position)) Sticks().MoveCenter = thumbCenterToScreen = touch.position;
    if (!IsOnMoveStick(touch)) return;
    Sticks().isMoveJoystickPressed = true;
    thumbTouchFingerId = touch.fingerId;  // at once, or a quick flick would leave the stick before holding it
}

void InputController::HoldMoveStick(const Touch& touch) {
    Vector2 deflection = (touch.position - thumbCenterToScreen) / thumbRadius;
    if (deflection.SqrLength() >= 1) deflection /= std::max(std::abs(deflection.x), std::abs(deflection.y));
    moveDirection = {deflection.x, 0, deflection.y};
    thumbTouchFingerId = touch.fingerId;
    inputInfo.moving = true;
}

// A finger that slides off the stick keeps firing.
void InputController::HoldShootStick(const Touch& touch, bool dragging) {
    const Vector2 offset = touch.position - shootThumbCenterToScreen;
    const bool inside = offset.SqrLength() < Square(thumbRadius);
    if (!inside && touch.fingerId != shootingTouchFingerId) return;
    inputInfo.fire = true;
    shootingTouchFingerId = touch.fingerId;
    if (DeviceProfile().GetSteadyModeOn()) return;

    const StickTurn& rate = dragging ? DRAGGED_TURN : HELD_TURN;
    const float turn =
        sensitivityFactor * (inside ? offset.x * rate.inside : Sign(offset.x) * thumbRadius * rate.outside);
    CameraRotation.x = dragging ? CameraRotation.x + turn : turn;
}

// A finger's first move only registers it.
void InputController::DragCamera(const Touch& touch) {
    const bool known = touch.fingerId == moveTouchFingerId || touch.fingerId == moveTouchFingerId2;
    if (known && lastMoveTouch.phase == TouchPhase::Moved) {
        const TouchInfo& last = touch.fingerId == moveTouchFingerId ? lastMoveTouch : lastMoveTouch2;
        const Vector2 moved = (touch.position - last.position) * sensitivityFactor;
        CameraRotation = {moved.x * DRAG_TURN.x, moved.y * DRAG_TURN.y};
    }
    if (moveTouchFingerId == NO_FINGER) {
        moveTouchFingerId = touch.fingerId;
    } else if (touch.fingerId != moveTouchFingerId) {
        moveTouchFingerId2 = touch.fingerId;
    }
    if (touch.fingerId == moveTouchFingerId) lastMoveTouch = {touch.position, TouchPhase::Moved};
    if (touch.fingerId == moveTouchFingerId2) lastMoveTouch2 = {touch.position, TouchPhase::Moved};
}

void InputController::EndTouch(const Touch& touch) {
    const auto release = [&](int& fingerId) {
        if (fingerId != touch.fingerId) return false;
        fingerId = NO_FINGER;
        return true;
    };
    release(thumbTouchFingerId);
    release(shootingTouchFingerId);
    if (release(moveTouchFingerId)) lastMoveTouch.phase = TouchPhase::Ended;
    if (release(moveTouchFingerId2)) lastMoveTouch2.phase = TouchPhase::Ended;
}

void InputController::ReadKeyboardAndMouse() {
    NoteClicksWhilePaused();
    if (Time::Scale() > 0) {
        ReadHudKeys();
    } else {
        mPointerFreed = false;  // a pause frees it anyway, and its end gives it back to the aim
    }
    if (Input::Button("FireSwitch") && fireSwitchTimer.Ready2()) AutoFireSwitch = !AutoFireSwitch;
    inputInfo.fire = AutoFireSwitch && Time::Scale() > 0;
    moveDirection = {Input::Axis("Horizontal"), 0, Input::Axis("Vertical")};
    if (!SteersWithMouse()) return;

    Input::CapturePointer();
    const bool heldBack = HoldsBackPageClick();
    inputInfo.fire |= Input::Button("Fire1") && !heldBack;
    CameraRotation = Vector2{Input::Axis("Mouse X"), Input::Axis("Mouse Y")};
    // With a controller, the factor is applied once both turns are merged.
    if (!GameAppScript::IsControllerConnected) CameraRotation *= sensitivityFactor;
}

// Only a press begun while the battle stands still is a click on its page or menu: the trigger held into the pause,
// and let go there, is none. The battle goes on with such a click as it is let go, so one let go just before names
// the click that went on; one made a while before, on the menu's lists say, and Esc after it, does not.
void InputController::NoteClicksWhilePaused() {
    const bool held = Input::Button("Fire1");
    const float now = Time::RealNow();
    if (Time::Scale() <= 0) {
        if (!mPaused) mHeldIntoPause = held;
        mPaused = true;
        if (!held) mHeldIntoPause = false;
        if (held && !mHeldIntoPause) mClickingWhilePaused = true;
    }
    if (mClickingWhilePaused && !held) {
        mClickingWhilePaused = false;
        mPausedClickAt = now;
    }
    if (Time::Scale() <= 0 || !mPaused) return;
    mPaused = false;
    mHoldsBackPageClick = mPausedClickAt >= 0 && now - mPausedClickAt < CLICK_AFTER_PAUSE_SECONDS;
    mResumedAt = -1;
    mPausedClickAt = -1;
    mClickingWhilePaused = false;
}

// A click meant for a page or the pause menu is not a shot: after the battle went on with a click, a press made
// within a moment of its going on fires nothing until it is let go. One who goes on with a key fires at once, and a
// button held as it goes on fires.
bool InputController::HoldsBackPageClick() {
    if (!mHoldsBackPageClick) return false;
    const float now = Time::RealNow();
    if (mResumedAt < 0) mResumedAt = now;
    if (!Input::Button("Fire1") && now - mResumedAt >= CLICK_AFTER_PAUSE_SECONDS) mHoldsBackPageClick = false;
    return mHoldsBackPageClick;
}

void InputController::ReadHudKeys() {
    for (int i = 0; i < Count(SKILL_BUTTONS); ++i) {
        if (Input::Button(SKILL_BUTTONS[i])) HudShortcuts::ClickSkill(i);
    }
    for (int i = 0; i < Count(BAR_BUTTONS); ++i) {
        if (Input::ButtonDown(BAR_BUTTONS[i])) HudShortcuts::ClickBarButton(i);
    }
    if (Input::ButtonDown("NextWeapon") || Input::MouseWheel() != 0) HudShortcuts::NextWeapon();
    if (Input::ButtonDown("FreePointer")) mPointerFreed = !mPointerFreed;
    // Where the battle cannot be paused, the key gives the pointer back instead.
    if (Input::ButtonDown("Pause")) mPointerFreed = !HudShortcuts::PauseByKey() && !mPointerFreed;
}

// The pointer is free whenever a page or a box may want a click, and while the loading screen hides the battle.
bool InputController::SteersWithMouse() const {
    if (mPointerFreed || Time::Scale() == 0 || World()->State != GameState::Playing) return false;
    if (IsLoadingScreenUp()) return false;
    if (!player->InPlayingState() || player->IsInChooseBossSkillState()) return false;
    const Ref<GameUIManager> screens = GameUIManager::GetInstance();
    if (screens && screens->GetGameUI(GameUIStatus::StoryDialog)) return false;
    return !UIMsgBox::instance || !UIMsgBox::instance->IsMessageShow();
}

void InputController::ReadController() {
    const Vector3 stick{Input::Axis("AndroidGCHorizontal"), 0, Input::Axis("AndroidGCVertical")};
    if (stick.SqrLength() >= moveDirection.SqrLength()) moveDirection = stick;
    ReadControllerFire();

    const float weight = inputInfo.fire ? CONTROLLER_TURN_FIRING : CONTROLLER_TURN;
    CameraRotation.x = Stronger(CameraRotation.x, Input::Axis("AndroidGCHorizontal2") * weight) * sensitivityFactor;
    CameraRotation.y = Stronger(CameraRotation.y, Input::Axis("AndroidGCVertical2") * weight) * sensitivityFactor;

    // While paused, the other buttons belong to the pause menu.
    if (Time::Scale() == 0) {
        if (Input::KeyUp("joystick button 10")) HudShortcuts::Resume();
        return;
    }
    for (int i = 0; i < Count(CONTROLLER_SKILL_BUTTONS); ++i) {
        if (Input::KeyUp(CONTROLLER_SKILL_BUTTONS[i])) HudShortcuts::ClickSkill(i);
    }
    if (Input::KeyUp("joystick button 0")) HudShortcuts::NextWeapon();
    if (Input::KeyUp("joystick button 10")) HudShortcuts::Pause();
    if (Input::KeyUp("joystick button 4")) HudShortcuts::ClickFirstBarButton();
}

void InputController::ReadControllerFire() {
    if (CorvanePlugin::CanUseVirtualCursor() != GCType::GC_FireTV) {
        inputInfo.fire |= Input::Axis("AndroidGCFire") > TRIGGER_THRESHOLD;
        return;
    }
    if (Input::KeyDown("joystick button 7")) isFireing = true;
    if (Input::KeyUp("joystick button 7")) isFireing = false;
    inputInfo.fire = isFireing;
}

}  // namespace zy
