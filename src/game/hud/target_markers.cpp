// The markers that the radar puts over goals in the world.
#include <optional>

#include "engine/render/camera.h"
#include "game/hud/dialogs.h"
#include "game/hud/hud_base.h"
#include "game/hud/hud_context.h"
#include "game/hud/hud_manager.h"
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
constexpr float SIDE_BAND = 0.25f;  // an arrow at a side edge keeps off the corners, where the HUD's panels lie
constexpr float BOB_HEIGHT = 0.02f;
constexpr float BOB_RADIANS_PER_SECOND = 3;

constexpr float FACING_ANGLE = 40;
constexpr float BESIDE_ANGLE = 70;
constexpr float FLIGHT_SECONDS = 1;

// The screen share that a widget covers, or none while it is hidden.
std::optional<Rect> ShareOf(const Ref<Object>& piece) {
    if (!piece || !piece->ActiveInHierarchy()) return std::nullopt;
    const Ref<gui::Widget> widget = piece->GetComponent<gui::Widget>();
    const Ref<gui::Root> root = gui::Root::Of(*piece);
    if (!widget || !root || !root->GetCamera()) return std::nullopt;
    const Rect local = widget->LocalRect();
    const Camera& camera = *root->GetCamera();
    const Vector3 low = camera.WorldToViewportPoint(piece->TransformPoint({local.x, local.y, 0}));
    const Vector3 high = camera.WorldToViewportPoint(piece->TransformPoint({local.Right(), local.Top(), 0}));
    return Rect{std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// The radar's corner of the screen: the radar with the pause button beside it and the clock below.
std::optional<Rect> RadarCorner() {
    std::optional<Rect> corner;
    const auto add = [&](const Ref<Object>& piece) {
        const std::optional<Rect> share = ShareOf(piece);
        if (!share) return;
        if (!corner) return void(corner = share);
        const float left = std::min(corner->x, share->x), bottom = std::min(corner->y, share->y);
        corner = Rect{left, bottom, std::max(corner->Right(), share->Right()) - left,
                      std::max(corner->Top(), share->Top()) - bottom};
    };
    if (!UIRadar::mInstance) return std::nullopt;
    add(UIRadar::mInstance->Owner().FindDescendant("Radar"));
    if (!corner) return std::nullopt;  // no radar, nothing to keep clear
    if (HUDBase::instance) {
        add(HUDBase::instance->Owner().FindDescendant("PauseButton"));
        add(HUDBase::instance->Owner().FindDescendant("Clock"));
    }
    return corner;
}

// The radio's panel at the left while someone speaks on it.
std::optional<Rect> RadioPanel() {
    const Ref<HUDManager> hud = HUDBase::instance.As<HUDManager>();
    if (!hud || !hud->m_FightDialog) return std::nullopt;
    return ShareOf(hud->m_FightDialog->Owner().FindDescendant("Plate"));
}

// A piece of the HUD with room round it for a whole marker.
Rect KeptClear(const Rect& piece) {
    return {piece.x - SCREEN_MARGIN, piece.y - SCREEN_MARGIN, piece.width + 2 * SCREEN_MARGIN,
            piece.height + 2 * SCREEN_MARGIN};
}

// A marker that would lie on the radar's corner is moved to its nearer open side: to the left of it, or below it.
Vector2 ClearOfRadar(Vector2 share) {
    const std::optional<Rect> corner = RadarCorner();
    if (!corner) return share;
    const Rect kept = KeptClear(*corner);
    if (!kept.Contains(share)) return share;
    return share.x - kept.x < share.y - kept.y ? Vector2{kept.x, share.y} : Vector2{share.x, kept.y};
}

// A marker that would lie on the radio's panel is moved above or below it, whichever is nearer and on the screen, so
// that a marker at the left edge stays at the edge.
Vector2 ClearOfRadio(Vector2 share) {
    const std::optional<Rect> panel = RadioPanel();
    if (!panel) return share;
    const Rect kept = KeptClear(*panel);
    if (!kept.Contains(share)) return share;
    const bool roomBelow = kept.y >= SCREEN_MARGIN, roomAbove = kept.Top() <= 1 - SCREEN_MARGIN;
    const bool below = roomBelow && (!roomAbove || share.y - kept.y < kept.Top() - share.y);
    return {share.x, below ? kept.y : kept.Top()};
}

bool InPicture(Vector3 viewport) {
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

void PlaceInViewport(Object& marker, Vector2 point) {
    const auto inside = [](float share) { return Clamp(share, SCREEN_MARGIN, 1 - SCREEN_MARGIN); };
    const Vector2 share = ClearOfRadio(ClearOfRadar({inside(point.x), inside(point.y)}));
    marker.SetPosition(gui::Root::Of(marker)->GetCamera()->ViewportToWorldPoint({share.x, share.y, 0}));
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
    const bool shown = camera && Soldier();
    Owner().GetComponent<gui::Widget>()->SetEnabled(shown);
    if (!shown) return;
    const Vector3 projected = camera->WorldToViewportPoint(mTargetPositionInScene);
    // Behind the lens the projection is mirrored: the arrow waits at the side edge that the goal lies on, halfway up,
    // so that a player who turned away from it still sees which way to turn back.
    const Vector3 fromLens = mTargetPositionInScene - camera->Owner().Position();
    Vector2 point =
        projected.z > 0 ? projected.XY() : Vector2{Dot(fromLens, camera->Owner().Right()) < 0 ? 0.0f : 1.0f, 0.5f};
    const bool onScreen = InPicture(projected);
    if (!onScreen && (point.x <= 0 || point.x >= 1)) point.y = Clamp(point.y, SIDE_BAND, 1 - SIDE_BAND);
    PlaceInViewport(Owner(), point);
    // Over the goal it points down at it; at the edge it points out of the screen towards it, at its full size.
    const Vector2 out = point - Vector2{0.5f, 0.5f};
    const float turn = onScreen ? 0 : std::atan2(out.y, out.x) * RAD_TO_DEG + 90;
    Owner().SetLocalEulerAngles({0, 0, turn});
    Owner().Translate({0, std::sin((Time::Now() - startTime) * BOB_RADIANS_PER_SECOND) * BOB_HEIGHT, 0});
    const float distance = Distance(Soldier()->GetPosition(), mTargetPositionInScene);
    const float scale = !onScreen ? 1 : distance > 1 ? ARROW_FULL_SIZE_DISTANCE / distance : 1;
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
    const Vector3 projected = camera->WorldToViewportPoint(mTargetPositionInScene);
    Vector2 point = projected.XY();
    if (!IsTimeToMove()) {
        mStartTime = Time::Now();
        // The projection of a point behind the lens is mirrored. The lens stands behind the soldier, so a goal a
        // little behind him may still lie before it: his own angle to the goal cannot tell which side is which.
        const bool mirrored = projected.z < 0;
        point = {(point.x < 0.5f) != mirrored ? 0.0f : 1.0f, RelativeAngle() > BESIDE_ANGLE ? 0.5f : point.y};
    }
    PlaceInViewport(Owner(), point);
    if (Time::Now() - mStartTime >= mStartMoveTime) MoveToRadar();
}

void RadarTargetEffect::MoveToRadar() {
    mIsMoving = true;
    mTargetTransformOnRadar =
        UIRadar::mInstance ? UIRadar::mInstance->m_UIMiniMap->GetSpriteWorldPosition(mKey) : nullptr;
    const Ref<Object>& icon = mTargetTransformOnRadar;
    if (!icon) return SelfDestroy();
    gui::TweenTransform& flight = gui::TweenTransform::Begin(Owner(), FLIGHT_SECONDS, nullptr, icon);
    flight.gameTime = true;
    // It lands as large as the icon it flies to, and crosses the radar's frame shrinking, not at its full size.
    const std::optional<Rect> marker = ShareOf(Ref<Object>(Owner())), target = ShareOf(icon);
    if (marker && target && marker->width > 0) flight.endScale = Owner().LocalScale() * (target->width / marker->width);
    flight.onFinished.Add(*this, &RadarTargetEffect::SelfDestroy);
}

}  // namespace zy
