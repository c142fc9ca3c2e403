// What the lines of the credits roll carry.
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "gui/gui.h"

namespace zy {

namespace {

// Stops the roll for a while when its line reaches the middle.
class PauseCreditRollScript : public Component {
public:
    void Describe(Fields& f) override {
        f("StaffRolling", StaffRolling).Required();
        f("AnchorMiddle", AnchorMiddle).Required();
        f("PauseTime", PauseTime);
    }

    void Update() override {
        const bool isPastMiddle = Owner().Position().y >= AnchorMiddle->Position().y;
        if (isPastMiddle && !mReadyToPause) {
            StaffRolling->SetEnabled(false);
            mStartPauseTime = Time::RealNow();
        } else if (mStartPauseTime && Time::RealNow() - *mStartPauseTime >= PauseTime) {
            StaffRolling->SetEnabled(true);
            mStartPauseTime.reset();
        }
        mReadyToPause = isPastMiddle;
    }

private:
    Ref<gui::TweenPosition> StaffRolling;
    Ref<Object> AnchorMiddle;
    float PauseTime = 5;
    std::optional<float> mStartPauseTime;  // only of its own pause: another line's must run its course
    bool mReadyToPause = false;
};

ZY_COMPONENT(PauseCreditRollScript);

// Slides a highlight in behind its title while that is between two heights.
class CreditTitleScript : public Component {
public:
    void Describe(Fields& f) override {
        f("EffectSprite", EffectSprite).Required();
        f("AnchorBottom", AnchorBottom).Required();
        f("AnchorTop", AnchorTop).Required();
    }

    void Update() override {
        const float y = Owner().Position().y;
        const bool isBelow = y < AnchorBottom->Position().y;
        const bool isInside = !isBelow && y <= AnchorTop->Position().y;
        if (isBelow) {
            if (EffectSprite->LocalPosition().x < 0) EffectSprite->SetLocalPosition({OFF_SCREEN, HEIGHT, 0});
        } else if (isInside != mCanPlayEffect) {
            gui::TweenPosition::Begin(*EffectSprite, SLIDE_TIME, {isInside ? 0 : -OFF_SCREEN, HEIGHT, 0});
        }
        mCanPlayEffect = isInside;
    }

private:
    static constexpr float OFF_SCREEN = 1024;
    static constexpr float HEIGHT = 4.7f;
    static constexpr float SLIDE_TIME = 0.15f;

    Ref<Object> EffectSprite;
    Ref<Object> AnchorBottom;
    Ref<Object> AnchorTop;
    bool mCanPlayEffect = false;
};

ZY_COMPONENT(CreditTitleScript);

}  // namespace

}  // namespace zy
