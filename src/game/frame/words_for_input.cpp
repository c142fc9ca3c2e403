#include "game/frame/words_for_input.h"

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "game/frame/localization_manager.h"
#include "gui/label.h"

namespace zy {

std::string ForInput(const std::string& key) {
    if (Input::IsTouchPlatform()) return key;
    std::string keys = key + "_KEYS";
    return LocalizationManager::GetInstance().HasString(keys) ? keys : key;
}

// Beside a label whose text asks for a tap: where there is no touch screen it shows the mouse's wording instead.
class WordsForInput : public Component {
public:
    void OnCreate() override {
        const Ref<gui::Label> label = Owner().GetComponent<gui::Label>();
        if (label && !label->Key().empty()) label->SetKey(ForInput(label->Key()));
    }
};

ZY_COMPONENT(WordsForInput);

}  // namespace zy
