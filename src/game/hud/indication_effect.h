#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

// The arrow that bobs over a mission's goal, and grows as the player comes near.
class IndicationEffect : public Component {
public:
    void Init(const std::string& key, Vector3 position);
    // Keeps over a goal that moves, such as a crawler to escort, for as long as it lasts; over its hit-point bar when
    // it has one, and then only while the bar is not near in the picture.
    void Follow(Ref<Object> target);
    void SelfDestroy();

    void Describe(Fields& f) override;
    void Update() override;

private:
    Vector2 mScaleLimits{0, 8};
    std::string mKey;
    Vector3 mTargetPositionInScene;
    Ref<Object> mFollowed;
    Ref<Object> mFollowedBar;
    Vector3 mLift;
    float startTime = 0;
};

}  // namespace zy
