/*
 * Polls the joystick names once a second and shows a message when the list turns from empty to
 * filled or back.
 */
#include "game/player/joy_stick_controller.h"

#include "base/text.h"
#include "engine/input/input.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

ZY_COMPONENT(JoyStickController);

Task JoyStickController::CheckForControllers() {
    while (true) {
        const std::vector<std::string> names = Input::JoystickNames();
        // True only when the flag and the list disagree, so a second controller brings no message.
        if (IsControllerConnected == names.empty()) {
            IsControllerConnected = !names.empty();
            UIMsgBox::GetInstance()->ShowConfirmMessage(names.empty() ? "Joystick Disconnected!"
                                                                      : "Joystick " + Join(names, "") + " Connected!");
        }
        co_await Wait(1);
    }
}

}  // namespace zy
