#pragma once

#include <string>

#include "engine/core/component.h"

namespace zy {

// The controller of the title screen.
class MainMenu2DScript : public Component {
public:
    // None outside the title scene.
    static inline Ref<MainMenu2DScript> mInstance;

    // Switches the texts to the profile's language.
    void InitLanguage();
    // The message about an old save's mithril is kept, and shown once.
    void SetMithrilHandleMessage(const std::string& text) { mithrilHandlerMessage = text; }
    void ShowMithrilHandleMessage();

private:
    std::string mithrilHandlerMessage;
};

}  // namespace zy
