// What lets one layout serve both fingers and a keyboard.
#include <algorithm>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/core/time.h"
#include "engine/input/bindings.h"
#include "engine/input/input.h"
#include "game/hud/item_button.h"
#include "gui/gui.h"
#include "gui/inspection.h"

namespace zy {

// On a touch screen, moves its object; or keeps it for one kind of device alone.
class TouchLayout : public Component {
public:
    void Describe(Fields& f) override {
        f("Move", mMove);
        f("TouchOnly", mTouchOnly);
        f("KeyboardOnly", mKeyboardOnly);
    }

    void OnCreate() override {
        const bool touch = Input::IsTouchPlatform();
        if (touch) Owner().SetLocalPosition(Owner().LocalPosition() + ToVector3(mMove));
        if (touch ? mKeyboardOnly : mTouchOnly) Owner().SetActive(false);
    }

private:
    Vector2 mMove;
    bool mTouchOnly = false;
    bool mKeyboardOnly = false;
};

// A key cap that names the first key of a binding, where there is a keyboard.
class KeyHint : public Component {
public:
    void Describe(Fields& f) override {
        f("Binding", mBinding).Required();
        f("Numbered", mNumbered);
        f("Label", mLabel).Required();
    }

    void OnCreate() override {
        if (Input::IsTouchPlatform()) Owner().SetActive(false);
    }

    void LateUpdate() override {
        const int place = mNumbered ? PlaceInRow() : 0;
        if (std::exchange(mShownPlace, place) == place) return;
        const std::string key = FirstKeyOf(mNumbered ? mBinding + std::to_string(place + 1) : mBinding);
        mLabel->SetText(key);
        gui::Sprite& cap = *Owner().GetComponent<gui::Sprite>();
        cap.SetEnabled(!key.empty());
        cap.SetWidth(std::max(cap.Height(), mLabel->Width() + PADDING));
    }

private:
    static constexpr int PADDING = 10;

    static std::string FirstKeyOf(const std::string& name) {
        for (const Binding& binding : Bindings()) {
            if (binding.name != name || binding.keys.empty()) continue;
            const std::string& key = binding.keys.front();
            return key == "escape" ? "ESC" : key == "return" ? "ENTER" : ToUpper(key);
        }
        return {};
    }

    // A battle item keeps the key of its slot in the loadout, in the bar and on the folded bar's tab.
    int PlaceInRow() const {
        const Ref<Object> button = Owner().Parent();
        if (const Ref<ItemButton> item = button->GetComponent<ItemButton>()) return item->Place();
        if (const Ref<FoldedItemCell> folded = button->GetComponent<FoldedItemCell>()) return folded->place;
        return IndexOf(button->Parent()->Children(), button);
    }

    std::string mBinding;
    bool mNumbered = false;  // the place of its button in its row ends the binding's name
    Ref<gui::Label> mLabel;
    int mShownPlace = -1;
};

class KeyShortcut;

// The press that a shortcut last answered.
struct KeyAnswer {
    int frame = -1;
    float at = -1000;
    const KeyShortcut* by = nullptr;
    std::string binding;
};

// Lets a binding click its object, whenever a pointer could.
class KeyShortcut : public Component {
public:
    void Describe(Fields& f) override {
        f("Binding", mBinding).Required();
        f("Opening", mOpening);
    }

    void OnEnable() override {
        mShownFrame = Time::FrameCount();
        mShownAt = Time::RealNow();
    }

    void Update() override {
        // The press that opened a page does not answer it, and one press answers one button. A page that goes on to
        // the next takes none in its opening, while the player cannot yet have seen it: one made as it came up, or as
        // the page before it went with a key of the same, was meant for that one.
        const int frame = Time::FrameCount();
        if (frame == mShownFrame || frame == sUsed.frame || !Input::ButtonDown(mBinding)) return;
        const float now = Time::RealNow();
        if (now - mShownAt < mOpening) return;
        if (sUsed.by != this && now - sUsed.at < mOpening && SharesAKey(sUsed.binding)) return;
        if (!gui::Inspection::ReachablePoint(Owner())) return;
        sUsed = {frame, now, this, mBinding};
        gui::Pointers::Click(Owner());
    }

private:
    static inline KeyAnswer sUsed;

    bool SharesAKey(const std::string& other) const {
        const auto keysOf = [](const std::string& name) -> const std::vector<std::string>* {
            for (const Binding& binding : Bindings()) {
                if (binding.name == name) return &binding.keys;
            }
            return nullptr;
        };
        const std::vector<std::string>* mine = keysOf(mBinding);
        const std::vector<std::string>* theirs = keysOf(other);
        if (!mine || !theirs) return mBinding == other;
        return std::ranges::any_of(*mine, [&](const std::string& key) { return Contains(*theirs, key); });
    }

    std::string mBinding;
    float mOpening = 0;  // seconds, quicker than a player answers what he has just been shown
    int mShownFrame = -1;
    float mShownAt = -1000;
};

ZY_COMPONENT(TouchLayout);
ZY_COMPONENT(KeyHint);
ZY_COMPONENT(KeyShortcut);

}  // namespace zy
