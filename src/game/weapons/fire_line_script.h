#pragma once

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/effect_pool_type.h"

namespace zy {

// Moves a pooled tracer from where it was placed towards endPos, and hands it back on arrival.
class FireLineScript : public Component {
public:
    static constexpr float TRACER_LENGTH = 100;

    // Sends a tracer of the pool along the direction, at the speed it last had. None when the pool gives none.
    static Ref<FireLineScript> Fire(EffectPoolType pool, const Vector3& from, const Vector3& direction);
    static Ref<FireLineScript> Fire(EffectPoolType pool, const Vector3& from, const Vector3& direction, float speed);

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Vector3 beginPos;
    Vector3 endPos;
    float speed = 0;

private:
    float deltaTime = 0;  // gathered since the last step
};

}  // namespace zy
