#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "game/missions/fading_paints.h"

namespace zy {

class ProtectedItem;

// A ring of red light on the floor round something the soldier guards, which flares while it is bitten and dies down
// a moment after the last bite. From a turret across the yard, whose narrow view a careless stroke swings past the
// ones that bite it, it says where they stand, and that they are the ones to shoot. What it holds may say more: a
// crawler's shaft of light turns red while it is bitten, what stands in `Calm` hidden meanwhile.
class BittenGlow : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void LateUpdate() override;

    // How strongly the ring is drawn now, from 0 (out) to 1.
    float Strength() const { return mPaints.Strength(); }
    float Radius() const { return mRadius; }

private:
    Ref<ProtectedItem> Guarded() const;

    float mHoldSeconds = 1;  // after a bite, at full strength
    float mFadeSeconds = 1;  // then down to nothing
    float mRadius = 3;       // metres, as drawn; a key tells it to the tests
    Ref<Object> mCalm;       // shown only while it is out

    Ref<ProtectedItem> mGuarded;
    int mLastHp = -1;
    float mBittenAt = -std::numeric_limits<float>::infinity();
    FadingPaints mPaints;
};

}  // namespace zy
