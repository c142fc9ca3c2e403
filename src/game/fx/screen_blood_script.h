// The blood on the screen when the player is hurt. It gathers on the side of the picture towards what struck him, as
// seen from him along the view's heading: at the top for a blow from ahead, at the foot for one from behind, though
// the biter stand between the lens and him. It also keeps the camera's other two overlays in step with the zoom.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/fx/fx_support.h"

namespace zy {

class ScreenBloodScript : public Component {
public:
    static inline Ref<ScreenBloodScript> mInstance;

    // The strength is the damage, clamped to 0..1. The blood of a blow with no striker (burning ground) lies all round.
    void NewBlood(float damage);
    // Where the latest blow came from: the striker, followed while the blood lasts, and whom it struck.
    void NewBlood(float damage, const Ref<Object>& striker, const Ref<Object>& struck);
    // Towards the striker as the screen shows it, x to the right and y up, of length 1; zero for blood all round.
    Vector2 Side() const { return side; }
    // How strongly the blood is drawn now, from 1 as a blow lands down to 0 as it has faded.
    float Strength() const { return std::max(alpha, 0.0f); }

    void Describe(Fields& f) override;
    void OnCreate() override { mInstance = this; }
    void Start() override;
    void Update() override;

    std::string alphaPropertyName = "_Alpha";

private:
    void Aim();

    float alpha = 0;
    Ref<Object> striker;
    Ref<Object> struck;
    std::optional<Vector3> struckFrom;  // the striker's last place
    Vector2 side;
    SlowStep mStep{0.03f};
    Ref<Object> blood;
    Ref<Object> deadblood;
    Ref<Object> flash;
    Vector3 initScale{3.5f, 2.4f, 1};
};

}  // namespace zy
