// The markers that the radar puts over goals in the world.
#include "engine/render/camera.h"
#include "game/hud/hud_context.h"
#include "game/hud/indication_effect.h"
#include "game/hud/mini_map.h"
#include "game/hud/radar_target_effect.h"
#include "game/hud/ui_radar.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(IndicationEffect);
ZY_COMPONENT(RadarTargetEffect);

namespace {

constexpr float SCREEN_MARGIN = 0.04f;  // keeps a marker at the edge whole

constexpr Vector3 ARROW_LIFT{0, 2, 0};
constexpr float ARROW_FULL_SIZE_DISTANCE = 8;
constexpr float BOB_HEIGHT = 0.02f;
constexpr float BOB_RADIANS_PER_SECOND = 3;

constexpr float FACING_ANGLE = 40;
constexpr float BESIDE_ANGLE = 70;
constexpr float BEHIND_ANGLE = 91.75f;
constexpr float FACING_SECONDS = 1;
constexpr float FLIGHT_SECONDS = 1;

void PlaceInViewport(Object& marker, Vector2 point) {
    const auto inside = [](float share) { return Clamp(share, SCREEN_MARGIN, 1 - SCREEN_MARGIN); };
    marker.SetPosition(gui::Root::Of(marker)->GetCamera()->ViewportToWorldPoint({inside(point.x), inside(point.y), 0}));
}

}  // namespace

void IndicationEffect::Describe(Fields& f) { f("ScaleLimits", mScaleLimits); }

void IndicationEffect::Init(const std::string& key, Vector3 position) {
    mKey = key;
    mTargetPositionInScene = position + ARROW_LIFT;
    startTime = Time::Now();
    Update();
}

void IndicationEffect::SelfDestroy() { Destroy(Owner()); }

void IndicationEffect::Update() {
    const Ref<Camera> camera = Camera::Main();
    const bool inView = camera && Soldier() && camera->WorldToViewportPoint(mTargetPositionInScene).z > 0;
    // Behind the camera it would point the wrong way.
    Owner().GetComponent<gui::Widget>()->SetEnabled(inView);
    if (!inView) return;
    PlaceInViewport(Owner(), camera->WorldToViewportPoint(mTargetPositionInScene).XY());
    Owner().Translate({0, std::sin((Time::Now() - startTime) * BOB_RADIANS_PER_SECOND) * BOB_HEIGHT, 0});
    const float distance = Distance(Soldier()->GetPosition(), mTargetPositionInScene);
    const float scale = distance > 1 ? ARROW_FULL_SIZE_DISTANCE / distance : 1;
    Owner().SetLocalScale(Vector3::ONE * Clamp(scale, mScaleLimits.x, mScaleLimits.y));
}

void RadarTargetEffect::Init(const std::string& key, Vector3 position) {
    mKey = key;
    mTargetPositionInScene = position;
    mIsMoving = false;
    mStartTime = Time::Now();
    Update();
}

float RadarTargetEffect::RelativeAngle() const {
    return Angle(Soldier()->GetTransform()->Forward(), mTargetPositionInScene - Soldier()->GetPosition());
}

bool RadarTargetEffect::IsTimeToMove() const { return RelativeAngle() < FACING_ANGLE; }

void RadarTargetEffect::SelfDestroy() { Destroy(Owner()); }

void RadarTargetEffect::Update() {
    const Ref<Camera> camera = Camera::Main();
    if (mIsMoving || !camera || !Soldier()) return;
    Vector2 point = camera->WorldToViewportPoint(mTargetPositionInScene).XY();
    if (!IsTimeToMove()) {
        mStartTime = Time::Now();
        const float angle = RelativeAngle();
        const bool mirrored = angle > BEHIND_ANGLE;  // as the projection of a point behind the camera is
        point = {(point.x < 0.5f) != mirrored ? 0.0f : 1.0f, angle > BESIDE_ANGLE ? 0.5f : point.y};
    }
    PlaceInViewport(Owner(), point);
    if (Time::Now() - mStartTime >= FACING_SECONDS) MoveToRadar();
}

void RadarTargetEffect::MoveToRadar() {
    mIsMoving = true;
    const Ref<Object> icon =
        UIRadar::mInstance ? UIRadar::mInstance->m_UIMiniMap->GetSpriteWorldPosition(mKey) : nullptr;
    if (!icon) return SelfDestroy();
    gui::TweenTransform& flight = gui::TweenTransform::Begin(Owner(), FLIGHT_SECONDS, nullptr, icon);
    flight.gameTime = true;
    flight.onFinished.Add(*this, &RadarTargetEffect::SelfDestroy);
}

}  // namespace zy
