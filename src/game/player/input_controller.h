#pragma once

#include <cstdint>

#include "base/ref.h"
#include "engine/input/input.h"
#include "game/frame/timer.h"
#include "game/player/input_info.h"

namespace zy {

class Player;

// The last position and phase of a finger that drags the camera.
struct TouchInfo {
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

// Turns touches, keys, the mouse and a game controller into one InputInfo and one camera turn for each frame.
// Every player owns one; only the local player's is processed, the others are written by messages or by the AI.
class InputController {
public:
    static constexpr int NO_FINGER = -1;

    InputInfo inputInfo;
    InputInfo previousInputInfo;  // the input last reported, kept by the local player
    Vector2 CameraRotation;       // this frame's turn, in units that the camera multiplies by its swing speed
    bool Block = false;
    bool AutoFireSwitch = false;
    float LeftJoystickControlTime = 0;
    float RightJoystickControlTime = 0;
    float TotalTime = 0;

    void Init();
    void Process();
    // Takes the sticks' centres and radius from the HUD again.
    void ResetJoystickStatus();
    void ResetSensitivity(uint8_t level, bool isPadBoss = false);
    void ResetJoystickControlTime();
    // True when one of the sticks was used for less than a tenth of the time.
    bool NeedShowContorlTip() const;

private:
    void ReadTouches();
    void BeginTouch(const Touch& touch);
    void HoldMoveStick(const Touch& touch);
    void HoldShootStick(const Touch& touch, bool dragging);
    void DragCamera(const Touch& touch);
    void EndTouch(const Touch& touch);
    bool IsOnMoveStick(const Touch& touch) const;
    bool IsScoped() const;
    void ReadKeyboardAndMouse();
    void ReadHudKeys();
    bool SteersWithMouse() const;
    void NoteClicksWhilePaused();
    bool HoldsBackPageClick();
    void ReadController();
    void ReadControllerFire();
    void TurnMoveIntoWorld();

    Ref<Player> player;
    Vector3 moveDirection;
    TouchInfo lastMoveTouch;
    TouchInfo lastMoveTouch2;
    float sensitivityFactor = 1;
    float initSensitivityFactor = 1;
    Vector2 thumbCenterToScreen;
    Vector2 shootThumbCenterToScreen;
    float thumbRadius = 0;
    int thumbTouchFingerId = NO_FINGER;
    int shootingTouchFingerId = NO_FINGER;
    int moveTouchFingerId = NO_FINGER;
    int moveTouchFingerId2 = NO_FINGER;
    Timer fireSwitchTimer;
    bool mPointerFreed = false;  // by the player, to click on the HUD
    bool isFireing = false;      // the fire latch of a controller without an analogue trigger
    bool mHoldsBackPageClick = false;
    bool mPaused = false;               // the battle stood still at the last read
    bool mHeldIntoPause = false;        // the trigger, held down as the battle stopped and not let go since
    bool mClickingWhilePaused = false;  // a press begun while it stood still, not let go yet
    float mPausedClickAt = -1;          // real seconds, when the last such press was let go
    float mResumedAt = -1;  // real seconds, when the battle went on after a pause or a page
};

}  // namespace zy
