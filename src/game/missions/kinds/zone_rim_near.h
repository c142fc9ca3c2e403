#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/missions/fading_paints.h"

namespace zy {


// The stretch of a ring's line nearest the soldier, lit up as he comes near it from within: a wall of the ring's light
// that stands up from its line where he would step out, brighter the nearer he comes, and out again once he is past
// it. Played by hand, a new player who strafed as he fought stepped out of his ring over and over: from the narrow
// view he fires with, the line a hand high at his side or back lay out of the picture, and the words under the goal
// that his kills no longer counted were all that told him.
// Its object stands at the ring's middle, and what it draws is centred on its forward line; it turns to face him.
class ZoneRimNear : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnDisable() override;
    void LateUpdate() override;

    // How strongly it is drawn now, from 0 (out) to 1.
    float Strength() const { return mPaints.Strength(); }
    // From 0 to 1 as his middle comes from `Near` metres short of the ring's radius to `Full` metres short of it.
    static float StrengthAt(float radius, float fromMiddle, float near, float full);

private:

    float mRadius = 12;  // metres: the ring holds him while his middle is within it
    float mNear = 3;     // metres within the radius at which it begins to show
    float mFull = 1;     // and at which it is at its brightest

    FadingPaints mPaints;
};

}  // namespace zy
