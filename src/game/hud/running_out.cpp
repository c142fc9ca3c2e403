// A bar that warns as it runs out.
#include <cmath>

#include "engine/core/time.h"
#include "gui/gui.h"

namespace zy {

// Below a share of a bar's fill (its own, or another's), a picture beats between its own colour and the warning
// colour, so that what the bar measures is not over without notice.
class RunningOut : public Component {
public:
    void Describe(Fields& f) override {
        f("Bar", mBar);
        f("Below", mBelow);
        f("Warning", mWarning);
        f("Beats", mBeats);
    }

    void OnCreate() override {
        mPicture = Owner().GetComponent<gui::Sprite>();
        if (!mBar) mBar = mPicture;
        if (mPicture) mColor = mPicture->color;
    }

    void LateUpdate() override {
        if (!mPicture || !mBar) return;
        if (mBar->FillAmount() >= mBelow) {
            mPicture->color = mColor;
            return;
        }
        const float beat = 0.5f - 0.5f * std::cos(Time::Now() * mBeats * 2 * PI);
        mPicture->color = Lerp(mColor, mWarning, beat);
    }

private:
    float mBelow = 0.25f;
    Color mWarning{1, 0.3f, 0.35f, 1};
    float mBeats = 2;  // a second
    Ref<gui::Sprite> mBar;
    Ref<gui::Sprite> mPicture;
    Color mColor;
};

ZY_COMPONENT(RunningOut);

}  // namespace zy
