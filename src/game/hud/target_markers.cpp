// The markers that the radar puts over goals in the world.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/fields.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "game/hud/hud_context.h"
#include "game/hud/indication_effect.h"
#include "game/hud/mini_map.h"
#include "game/hud/mission_details_hud.h"
#include "game/hud/radar_target_effect.h"
#include "game/hud/state_aim.h"
#include "game/hud/target_markers.h"
#include "game/hud/ui_radar.h"
#include "game/hud/unit_bars_lens.h"
#include "game/missions/actions/scene_actions.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(IndicationEffect);
ZY_COMPONENT(RadarTargetEffect);

std::optional<Rect> DrawnAt(const gui::Widget& picture) {
    const Ref<gui::Root> root = gui::Root::Of(picture.Owner());
    if (!root) return std::nullopt;
    const Rect local = picture.LocalRect();
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vector2 corner : {Vector2{local.x, local.y}, Vector2{local.Right(), local.y},
                                 Vector2{local.x, local.Top()}, Vector2{local.Right(), local.Top()}}) {
        const Vector2 at = root->WorldToScreen(picture.Owner().TransformPoint(ToVector3(corner)));
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

namespace {

constexpr Vector3 ARROW_LIFT{0, 2, 0};
constexpr float ARROW_FULL_SIZE_DISTANCE = 8;
constexpr float BOB_HEIGHT = 0.02f;
constexpr float BOB_RADIANS_PER_SECOND = 3;

// Within this of a goal, across the floor, he stands at it or next to it: a destination's reach, unless its level
// sets another.
constexpr float AT_THE_GOAL = 5;

constexpr float FACING_ANGLE = 40;
constexpr float BESIDE_ANGLE = 70;
constexpr float MARKER_DEPTH = 2;  // how far before the HUD's lens the marker stands
constexpr float FLIGHT_SECONDS = 1;

// Over the crosshair a marker or an arrow is drawn this strong, so that what he aims at shows through it; it fades so
// in a quarter of a second, and back as it leaves.
constexpr float OVER_CROSSHAIR_ALPHA = 0.25f;
constexpr float CROSSHAIR_FADE_PER_SECOND = 4;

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

bool InPicture(Vector3 viewport) {
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

// A point of the picture, brought onto the screen: a goal off it is marked at the nearest edge.
Vector3 OnScreen(Vector3 viewport) { return {Clamp01(viewport.x), Clamp01(viewport.y), Clamp01(viewport.z)}; }

// The camera whose picture of the battle is on the screen: a level's camera shot while it runs, which is drawn over
// the lens's, else the lens. Placed by the lens then, a goal's marker lay over whatever of the shot stood where the lens
// would have seen the goal, over bare floor or in a corner.
Ref<Camera> ShowingTheBattle() {
    const Ref<Camera> shot = MissionActionCameraScript::Showing();
    return shot ? shot : Camera::Main();
}

// Once a banner says that the battle is won or lost there is no goal left to show: the last one reached keeps its
// point on the radar, and played by hand its arrow stood faint through the banner "MISSION COMPLETE".
bool TheEndIsShown() { return MissionDetailsHUD::mInstance && MissionDetailsHUD::mInstance->ShowsTheEnd(); }

// The camera that places a marker: the one its template names, or else that of the page it is drawn on.
Ref<Camera> PlacingCamera(const Ref<Camera>& target, const Object& marker) {
    if (target) return target;
    const Ref<gui::Root> root = gui::Root::Of(marker);
    return root ? root->GetCamera() : nullptr;
}

// Where a marker's picture hangs from the marker's point, in the marker's own space, for the picture to be seen whole:
// centred on it, but within half the picture of the screen's edge pushed in just as far as it takes.
Vector3 HangSeenWhole(const Camera& camera, const Object& marker, const gui::Widget& picture) {
    const Rect local = picture.LocalRect();
    const Vector3 low = camera.WorldToViewportPoint(marker.TransformPoint({local.x, local.y, 0}));
    const Vector3 high = camera.WorldToViewportPoint(marker.TransformPoint({local.Right(), local.Top(), 0}));
    const auto pushIn = [](float low, float high, float localSize) {
        const float size = high - low, middle = (low + high) / 2;
        if (size <= 0) return 0.0f;
        const float wanted = size >= 1 ? 0.5f : std::clamp(middle, size / 2, 1 - size / 2);
        return (wanted - middle) / size * localSize;
    };
    return {pushIn(low.x, high.x, local.width), pushIn(low.y, high.y, local.height), 0};
}

// Where a marker's picture lies on the screen, in pixels from the bottom left, over the whole reach of its bob (`bob`
// now, up to `reach` either way).
Rect PictureOnScreen(const Camera& placing, const gui::Widget& picture, Vector3 bob, Vector3 reach) {
    const Rect local = picture.LocalRect();
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (const Vector2 corner : {Vector2{local.x, local.y}, Vector2{local.Right(), local.y},
                                 Vector2{local.x, local.Top()}, Vector2{local.Right(), local.Top()}}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 world = picture.Owner().TransformPoint(ToVector3(corner)) - bob + reach * side;
            const Vector3 screen = placing.WorldToScreenPoint(world);
            low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
            high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void MoveOnScreen(const Camera& placing, Object& marker, Vector2 way) {
    const Vector3 at = placing.WorldToScreenPoint(marker.Position());
    marker.SetPosition(placing.ScreenToWorldPoint({at.x + way.x, at.y + way.y, at.z}));
}

// A marker whose picture would lie on one of the HUD's panels that say how the battle goes, or on his health, is drawn
// beside it instead, whole and on the screen, as the guarded units' bars are: moved at its own depth, its turn kept.
// Where it lies is told by the whole reach of its bob (`bob` now, up to `reach` either way), so that bobbing at a
// panel's side it neither dips onto the panel nor jumps round it and back.
// A piece drawn beside the picture, as a marker's pointer at the edge, keeps off with it (`beside`, while enabled).
void KeepOffThePanels(const Camera& placing, Object& marker, const gui::Widget& picture, Vector3 bob = Vector3::ZERO,
                      Vector3 reach = Vector3::ZERO, const gui::Widget* beside = nullptr) {
    Rect drawn = PictureOnScreen(placing, picture, bob, reach);
    if (beside && beside->Enabled()) {
        const Rect also = PictureOnScreen(placing, *beside, bob, reach);
        const float right = std::max(drawn.Right(), also.Right()), top = std::max(drawn.Top(), also.Top());
        drawn.x = std::min(drawn.x, also.x);
        drawn.y = std::min(drawn.y, also.y);
        drawn.width = right - drawn.x;
        drawn.height = top - drawn.y;
    }
    const Vector2 way = UnitBarsKeepOff::WayClear(drawn);
    if (way != Vector2{}) MoveOnScreen(placing, marker, way);
}

// A goal's marker or arrow that would lie on the soldier, or on what he rides, reads as a thing of his own, a badge on
// his back or a sign on his seat: played by hand, a ring's arrow stood large on his back as he held the ring, and over
// the bonnet of his ATV, and its diamond lay on his back. He stands at that goal then, or next to it, and the ring lit
// round him says so. It is drawn clear of him instead, at its own depth, its turn kept: the arrow just over his
// helmet, pointing down at where he stands, and the marker beside him on its own side, or else the other way, wherever
// that is on the screen and clear of the panels. So only while the picture shows him whole, but for the foot of what
// he rides: in the firing view what it shows of him is a large piece that runs off its edges. Where nothing is clear it stays, given way as over the
// crosshair. Whether it lies on him. A goal farther off, seen beyond him, is marked where it is seen.
bool KeepOffTheSoldier(const Camera& placing, Object& marker, const gui::Widget& picture, Vector3 goal, bool overFirst,
                       Vector3 bob = Vector3::ZERO, Vector3 reach = Vector3::ZERO) {
    constexpr float GAP = 4;  // pixels between him and what gives way to him
    const Ref<Camera> lens = Camera::Main();
    if (!lens || !Soldier() || Distance(Soldier()->GetPosition().WithY(0), goal.WithY(0)) > AT_THE_GOAL) return false;
    const std::optional<Rect> him = SoldierOnScreen(*lens, true);
    const Rect drawn = PictureOnScreen(placing, picture, bob, reach);
    if (!him || !drawn.Overlaps(*him)) return false;
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const auto inside = [&](const Rect& r) {
        return r.x >= screen.x && r.y >= screen.y && r.Right() <= screen.Right() && r.Top() <= screen.Top();
    };
    // Riding, the foot of what he rides may run under the picture's bottom edge.
    if (him->x < screen.x || him->Right() > screen.Right() || him->Top() > screen.Top()) return true;
    const Vector2 over{0, him->Top() + GAP - drawn.y};
    const bool rightSide = drawn.Center().x >= him->Center().x;
    const Vector2 right{him->Right() + GAP - drawn.x, 0}, left{him->x - GAP - drawn.Right(), 0};
    const Vector2 near = rightSide ? right : left, far = rightSide ? left : right;
    const std::vector<Vector2> ways = overFirst ? std::vector{over, near, far} : std::vector{near, far, over};
    for (const Vector2 way : ways) {
        const Rect moved{drawn.x + way.x, drawn.y + way.y, drawn.width, drawn.height};
        if (!inside(moved) || UnitBarsKeepOff::WayClear(moved) != Vector2{}) continue;
        MoveOnScreen(placing, marker, way);
        return false;
    }
    return true;
}

// Whether a marker flying to the radar lies on one of the panels that it keeps off while it waits, as a pickup's words
// or a done goal's name: the radar that it lands on, where `landing` lies, aside.
bool FliesOverAPanel(const Rect& drawn, std::optional<Vector2> landing) {
    return std::ranges::any_of(UnitBarsKeepOff::ScreenRects(), [&](const Rect& panel) {
        return drawn.Overlaps(panel) && !(landing && panel.Contains(*landing));
    });
}

// A goal's marker or arrow that lies on the crosshair, or on the bracket round what it holds, would hide what he aims
// at, and the crosshair already shows him where that goal is: there it gives way, drawn faint. So does a marker that
// crosses a panel's words on its way to the radar, at once, for it passes them in a moment. `faint` (0 drawn as it is,
// 1 wholly faint) steps towards where it lies by that many seconds' fade.
void GiveWayToTheCrosshair(gui::Widget& picture, float& faint, float seconds, bool flying = false,
                           std::optional<Vector2> landing = std::nullopt, bool onHim = false) {
    const std::optional<Rect> cross = StateAim::mInstance ? StateAim::mInstance->ScreenRect() : std::nullopt;
    const std::optional<Rect> drawn = DrawnAt(picture);
    const bool overWords = flying && drawn && FliesOverAPanel(*drawn, landing);
    const float wanted = (cross && drawn && drawn->Overlaps(*cross)) || overWords || onHim ? 1.0f : 0.0f;
    faint = overWords ? 1.0f : MoveTowards(faint, wanted, seconds * CROSSHAIR_FADE_PER_SECOND);
    picture.SetAlpha(Lerp(1.0f, OVER_CROSSHAIR_ALPHA, faint));
}

}  // namespace

// Straight behind him the side is a matter of a degree: played by hand on 1-1, the arrow of a ring a few steps behind
// him sprang from the left edge to the right and back as he turned a hair, and he walked past the ring twice.
constexpr float SIDE_CHANGE_DEGREES = 25;
int SideBehindTheLens(const Camera& lens, Vector3 goal, int waiting) {
    const Vector3 fromLens = goal - lens.Owner().Position();
    const float across = Dot(fromLens, lens.Owner().Right());
    const float back = std::max(0.0f, -Dot(fromLens, lens.Owner().Forward()));
    const int side = across < 0 ? -1 : 1;
    if (waiting == 0 || side == waiting) return side;
    return std::abs(across) > back * std::tan(SIDE_CHANGE_DEGREES * DEG_TO_RAD) ? side : waiting;
}

void IndicationEffect::Describe(Fields& f) {
    f("TargetCamera", TargetCamera);
    f("Icon", Icon).Required();
}

void IndicationEffect::Init(const std::string& key, Vector3 position) {
    mKey = key;
    mTargetPositionInScene = position + ARROW_LIFT;
    startTime = Time::Now();
    Update();
    GiveWayToTheCrosshair(*Icon, mFaint, INFINITY);  // a new arrow on the crosshair is faint from the first
}

void IndicationEffect::SelfDestroy() { Destroy(Owner()); }

void IndicationEffect::Update() {
    const Ref<Camera> camera = ShowingTheBattle(), placing = PlacingCamera(TargetCamera, Owner());
    const bool shown = camera && placing && Soldier() && !TheEndIsShown();
    Icon->SetEnabled(shown);
    if (!shown) return;
    const Vector3 projected = camera->WorldToViewportPoint(mTargetPositionInScene);
    // Behind the lens the projection is mirrored: the arrow waits at the side edge that the goal lies on, halfway up,
    // so that a player who turned away from it still sees which way to turn back.
    mBehindSide = projected.z > 0 ? 0 : SideBehindTheLens(*camera, mTargetPositionInScene, mBehindSide);
    const Vector2 towards = projected.z > 0 ? projected.XY() : Vector2{mBehindSide < 0 ? 0.0f : 1.0f, 0.5f};
    Owner().SetPosition(placing->ViewportToWorldPoint(OnScreen({towards.x, towards.y, projected.z})));
    // Over the goal it points down at it; at the edge it points out of the screen towards it.
    const Vector2 out = towards - Vector2{0.5f, 0.5f};
    const float turn = InPicture(projected) ? 0 : std::atan2(out.y, out.x) * RAD_TO_DEG + 90;
    Owner().SetLocalEulerAngles({0, 0, turn});
    const Vector3 bob =
        Owner().TransformDirection({0, std::sin((Time::Now() - startTime) * BOB_RADIANS_PER_SECOND) * BOB_HEIGHT, 0});
    Owner().Translate(bob, Space::World);
    const float distance = Distance(Soldier()->GetPosition(), mTargetPositionInScene);
    Owner().SetLocalScale(Vector3::ONE * (distance > 1 ? ARROW_FULL_SIZE_DISTANCE / distance : 1));
    // Over a goal seen just under the top edge the arrow, hung from its tip, would stand above the picture. Pointing
    // out from an edge it lies inside the picture already.
    Icon->Owner().SetLocalPosition(turn == 0 ? HangSeenWhole(*placing, Owner(), *Icon) : Vector3::ZERO);
    const Vector3 reach = Owner().TransformDirection({0, BOB_HEIGHT, 0});
    KeepOffThePanels(*placing, Owner(), *Icon, bob, reach);
    const bool onHim = KeepOffTheSoldier(*placing, Owner(), *Icon, mTargetPositionInScene - ARROW_LIFT, true, bob, reach);
    GiveWayToTheCrosshair(*Icon, mFaint, Time::Delta(), false, std::nullopt, onHim);
}

void RadarTargetEffect::Describe(Fields& f) {
    f("TargetCamera", TargetCamera);
    f("Icon", Icon).Required();
    f("Pointer", Pointer);
}

void RadarTargetEffect::Init(const std::string& key, Vector3 position, Ref<Object> goal) {
    mKey = key;
    mTargetPositionInScene = position;
    mGoal = std::move(goal);
    mIsMoving = false;
    mStartTime = Time::Now();
    Update();
    GiveWayToTheCrosshair(*Icon, mFaint, INFINITY);  // a goal that comes up on the crosshair is faint from the first
}

float RadarTargetEffect::RelativeAngle() const {
    return Angle(Soldier()->GetTransform()->Forward(), mTargetPositionInScene - Soldier()->GetPosition());
}

bool RadarTargetEffect::IsTimeToMove() const { return RelativeAngle() < FACING_ANGLE; }

void RadarTargetEffect::SelfDestroy() { Destroy(Owner()); }

void RadarTargetEffect::Update() {
    Icon->SetEnabled(!TheEndIsShown());
    if (!Icon->Enabled()) return PointOut(0);
    if (mIsMoving) {
        PointOut(0);
        // In flight the picture comes back onto the marker's point, so that it lands on its icon.
        const float left = 1 - Clamp01((Time::Now() - mFlightStart) / FLIGHT_SECONDS);
        Icon->Owner().SetLocalPosition(mFlightHang * left);
        std::optional<Vector2> landing;
        if (const Ref<gui::Root> root = mTargetTransformOnRadar ? gui::Root::Of(*mTargetTransformOnRadar) : nullptr)
            landing = root->WorldToScreen(mTargetTransformOnRadar->Position());
        GiveWayToTheCrosshair(*Icon, mFaint, Time::Delta(), true, landing);
        return;
    }
    // Marked where it stood as the marker came up, a crawler under escort was marked at the screen's edge, where its
    // start lay, while it walked on in the middle of the picture.
    if (mGoal) mTargetPositionInScene = mGoal->Position();
    const Ref<Camera> camera = ShowingTheBattle(), placing = PlacingCamera(TargetCamera, Owner());
    if (!camera || !placing || !Soldier()) return;
    const Vector3 projected = camera->WorldToViewportPoint(mTargetPositionInScene);
    // A level's camera shot shows him one thing, and he does not steer it: a goal outside its picture is no way to
    // turn, and its marker waiting at the shot's edge beside what it shows was read as that thing's. On 5-4 the pods'
    // diamond stood by the bearer in the opening shot, and the player walked a minute to the pods for the bearer. It
    // waits unseen until the shot is over, and the second's wait starts again after it.
    if (MissionActionCameraScript::Showing() && !InPicture(projected)) {
        Icon->SetEnabled(false);
        mStartTime = Time::Now();
        return PointOut(0);
    }
    Vector3 point = OnScreen(projected).WithZ(MARKER_DEPTH);
    if (!IsTimeToMove()) mStartTime = Time::Now();  // the second's wait starts again
    // A goal he does not face yet is marked at the side edge it lies on, unless it is in the picture: the lens stands
    // behind him and sees wider than his forty degrees, and a marker pointing out of the screen at a goal seen in it
    // sends the player away from it. Seen, it is marked on the goal, and still waits until he faces it.
    // A goal's point lies on the floor, and one a step behind him lies under the picture's bottom edge while what
    // stands over it, a ring's rim, beam and arrow, is in plain view. Played by hand on 2-1, the marker stood at the
    // right edge pointing out while the ring's arrow stood in the picture and he in the ring, and he walked round it for
    // forty seconds. Seen so, the goal is marked at the bottom edge under it.
    const bool seen =
        InPicture(projected) || InPicture(camera->WorldToViewportPoint(mTargetPositionInScene + ARROW_LIFT));
    int side = 0;
    if (IsTimeToMove() || seen) mBehindSide = 0;
    if (!IsTimeToMove() && !seen) {
        // The projection of a point behind the lens is mirrored. The lens stands behind the soldier, so a goal a
        // little behind him may still lie before it: his own angle to the goal cannot tell which side is which.
        const bool mirrored = projected.z < 0;
        mBehindSide = mirrored ? SideBehindTheLens(*camera, mTargetPositionInScene, mBehindSide) : 0;
        point.x = mirrored ? (mBehindSide < 0 ? 0.0f : 1.0f) : point.x < 0.5f ? 0.0f : 1.0f;
        if (RelativeAngle() > BESIDE_ANGLE) point.y = 0.5f;
        side = point.x < 0.5f ? -1 : 1;
    }
    Owner().SetPosition(placing->ViewportToWorldPoint(point));
    Icon->Owner().SetLocalPosition(HangSeenWhole(*placing, Owner(), *Icon));
    PointOut(side);
    // Waiting, it keeps off the panels and him; in flight it is bound for the radar, and lands on it.
    KeepOffThePanels(*placing, Owner(), *Icon, Vector3::ZERO, Vector3::ZERO, Pointer.Get());
    const bool onHim = KeepOffTheSoldier(*placing, Owner(), *Icon, mTargetPositionInScene, false);
    GiveWayToTheCrosshair(*Icon, mFaint, Time::Delta(), false, std::nullopt, onHim);
    if (Pointer) Pointer->SetAlpha(Icon->Alpha());
    if (Time::Now() - mStartTime >= mStartMoveTime) MoveToRadar();
}

// Played by hand, a marker waiting at the screen's left edge, halfway up, read as a thing lying there: nothing said
// that the goal lay beyond that edge, and that he was to turn that way. At a side edge its pointer stands between the
// picture and the edge, pointing out, the picture pushed in as far as the pointer takes.
void RadarTargetEffect::PointOut(int side) {
    mEdgeSide = side;
    if (!Pointer) return;
    Pointer->SetEnabled(side != 0);
    if (side == 0) return;
    constexpr float GAP = 1;
    const Rect picture = Icon->LocalRect(), pointer = Pointer->LocalRect();
    const float across = pointer.height;  // turned on its side, its height lies across
    Icon->Owner().SetLocalPosition(Icon->Owner().LocalPosition() - Vector3{side * (across + GAP), 0, 0});
    Pointer->Owner().SetLocalPosition({side * (picture.width / 2 + GAP + across / 2), 0, 0});
    Pointer->Owner().SetLocalEulerAngles({0, 0, side * 90.0f});
}

void RadarTargetEffect::MoveToRadar() {
    mIsMoving = true;
    mFlightHang = Icon->Owner().LocalPosition();
    mFlightStart = Time::Now();
    mTargetTransformOnRadar =
        UIRadar::mInstance ? UIRadar::mInstance->m_UIMiniMap->GetSpriteWorldPosition(mKey) : nullptr;
    const Ref<Object>& icon = mTargetTransformOnRadar;
    if (!icon) return SelfDestroy();
    gui::TweenTransform& flight = gui::TweenTransform::Begin(Owner(), FLIGHT_SECONDS, nullptr, icon);
    flight.gameTime = true;
    // It lands as large as the icon it flies to, and crosses the radar's frame shrinking, not at its full size. An
    // area's icon is as wide as the area, and one far off stands at the radar's edge: the marker lands on its middle no
    // larger than a point's icon, which is its own picture at its natural size, rather than swell over the frame.
    const std::optional<Rect> marker = ShareOf(Ref<Object>(Icon->Owner())), target = ShareOf(icon);
    if (marker && target && marker->width > 0) {
        const float drawnWidth = Icon->LocalRect().width, naturalWidth = Icon->NaturalSize().x;
        const float pointIcon =
            drawnWidth > 0 && naturalWidth > 0 ? marker->width * naturalWidth / drawnWidth : INFINITY;
        flight.endScale = Owner().LocalScale() * (std::min(target->width, pointIcon) / marker->width);
    }
    flight.onFinished.Add(*this, &RadarTargetEffect::SelfDestroy);
}

}  // namespace zy
