// The mark round the crosshair of where the latest blow came from.
#include <cmath>

#include "engine/core/fields.h"
#include "game/fx/screen_blood_script.h"
#include "gui/gui.h"

namespace zy {

// A red crescent round the middle of the picture, on the side of it towards what struck him, as the blood gathers:
// above the crosshair for a blow from ahead, under it for one from behind, and on the left or right. It turns with the
// view while the blood lasts, and fades with it. The blood at the picture's rim is seen out of the corner of his eye,
// and at the foot it lies where the lens draws a biter at his heels faint before him: the eye that stays on the
// crosshair reads which way to turn.
class HurtFrom : public Component {
public:
    void Describe(Fields& f) override {
        f("Crescent", mCrescent).Required();
        f("Strongest", mStrongest);
    }

    void LateUpdate() override {
        const Ref<ScreenBloodScript> blood = ScreenBloodScript::mInstance;
        const Vector2 side = blood ? blood->Side() : Vector2::ZERO;
        const float strength = blood ? blood->Strength() : 0;
        const bool shown = side != Vector2::ZERO && strength > 0;
        mCrescent->Owner().SetActive(shown);
        if (!shown) return;
        // The crescent is drawn on the top of its circle, pointing up: it turns round the middle towards the striker.
        Owner().SetLocalEulerAngles({0, 0, std::atan2(-side.x, side.y) * RAD_TO_DEG});
        mCrescent->SetAlpha(std::min(1.0f, strength * mStrongest));
    }

private:
    Ref<gui::Sprite> mCrescent;
    float mStrongest = 2.5f;  // its strength against the blood's: whole until the blood is down to 0.4
};

ZY_COMPONENT(HurtFrom);

}  // namespace zy
