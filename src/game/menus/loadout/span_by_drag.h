// Turns something in the hub away from its resting rotation while the player drags, and lets it swing back. The
// resting rotation is the local one of the open page's camera position.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "game/menus/loadout/inter_mission_script.h"
#include "gui/event_listener.h"

namespace zy {

class SpanByDrag : public Component, public gui::PointerHandler {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;
    void OnPress(bool pressed) override { mIsDragging = pressed; }
    void OnDrag(Vector2 screenDelta) override;

private:
    void FollowPage();
    bool UsesGyroscope() const;
    void Approach(Vector2 aim, float limitX, float limitY);

    Ref<Object> target;     // none: its own object
    Vector2 degrees{2, 1};  // of turn and of tilt, for a unit of offset
    float rangeX = 1;
    float rangeY = 1;
    float GyroScope_RangeX = 5;
    float GyroScope_RangeY = 5;
    float StaticTolerenceX = 0.3f;  // up to these rates the device counts as still
    float StaticTolerenceY = 0.3f;

    Quaternion mStart;
    Vector2 mRot;
    Vector2 mDelta;
    bool mIsDragging = false;
    bool mEnableGravity = true;
    InterMissionPageType mLastPage = InterMissionPageType::Shop;
    float mWaitForChangePageTime = 0.7f;
    float mChangePageTime = 0;
};

}  // namespace zy
