#include "game/missions/protected_item.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/hud/target_markers.h"
#include "game/hud/unit_bars_lens.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/missions/protected_item_hp_script.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"

namespace zy {
namespace {

constexpr float ARRIVAL_CHECK_SECONDS = 1;
constexpr float ARRIVAL_DISTANCE = 1;
constexpr float TANK_RADIUS = 4;
// Nearer the lens than this a bar would lie over the picture and the HUD as a slab of its colour, as an ally's does
// while he squeezes past the lens: it goes until he is further off.
constexpr float BAR_NEAR_LENS = 2.5f;
// A bar is drawn in the world, over its unit, but keeps a size on the screen that reads at every distance: nearer the
// lens than the first it is drawn as small as it would be there, instead of lying over the picture as a slab of its
// colour, and farther than the second as large as it would be there, so that a unit across the level still shows how
// it fares. In between it is what it is. As the battle's lens narrows its view to fire, the bar shrinks as much as the
// view does, so that it keeps the size it has in the wide view: drawn three times larger there, the bar of a tank
// beside the lens lay over a third of the picture's width. A camera shot's picture shows it as the world is.
constexpr float BAR_LARGEST_AT = 8;
constexpr float BAR_SMALLEST_AT = 16;
// How much nearer the lens than its own place a bar moved over its unit's body is drawn, so that the body is behind it.
constexpr float BAR_BEFORE_ITS_UNIT = 2.5f;
constexpr float BAR_GAP_FROM_HIM = 4;  // pixels between him and a bar that gives way to him
// How much farther than its own width, as a share of the picture's height, a bar moves at most to keep off his head
// while the picture shows only a piece of him: farther, it would leave its unit.
constexpr float BAR_OFF_HIS_HEAD = 0.12f;
// The most of the picture's height that his head and shoulders take for a bar to keep off them so.
constexpr float HIS_HEAD_AT_MOST = 0.3f;
// The least share of its bar that the fill of a living unit takes: thinner, the last hit points of a hauler across the
// level were a speck of two pixels on the bar's dark plate, and its bar read as empty for seconds before it fell. So
// much of a hauler's bar is as wide as its fill is tall.
constexpr float BAR_LEAST_FILL = 0.06f;

}  // namespace

ZY_COMPONENT(ProtectedItemHpScript);

void ProtectedItemHpScript::Describe(Fields& f) {
    f("Bar", mBar).Required();
    f("Fill", m_CurrentHp).Required();
    f("OverHud", mOverHud);
    f("Pointer", mPointer);
}

// Over the HUD, on the layer that the bars' own camera draws over the HUD's widgets.
void ProtectedItemHpScript::Start() {
    mBarScale = mBar->LocalScale();
    mBarPlace = mBar->LocalPosition();
    if (mOverHud) mBar->SetLayerInSubtree(PhysicsLayer::UNIT_BARS);
}

// The camera whose picture shows the bar: the last to draw on the screen that sees it, or the one whose picture the
// bars' own camera draws it over. A cut-scene shot is drawn over the battle's camera, so while it runs the bar faces
// the shot and is sized by its distance from it.
Ref<Camera> ProtectedItemHpScript::SeenBy() const {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        const Camera& it = **camera;
        if (it.targetTexture || !it.SharesStageWith(*mBar)) continue;
        const Ref<UnitBarsLens> lens = it.Owner().GetComponent<UnitBarsLens>();
        if (lens && mBar->Layer() == PhysicsLayer::UNIT_BARS) return lens->ShownUnder();
        if (!lens && it.cullingMask.Has(mBar->Layer())) return *camera;
    }
    return nullptr;
}

// How much the battle's lens has narrowed its view from the wide one, as the share of the wide view's size that a thing
// then keeps if it is to look as large as it did there (1 in the wide view).
static float NarrowedBy(const Camera& lens) {
    const float wide = std::tan(ThirdPersonStandardCameraScript::CAMERA_NORMAL_FOV * 0.5f * DEG_TO_RAD);
    return std::min(1.0f, std::tan(lens.fieldOfView * 0.5f * DEG_TO_RAD) / wide);
}

void ProtectedItemHpScript::LateUpdate() {
    const Ref<Camera> camera = SeenBy();
    if (!camera) return;
    mBar->SetLocalPosition(mBarPlace);
    const bool waits = mOverHud && camera == Camera::Main();
    if (waits) WaitAtTheSide(*camera);
    PointOut(waits ? mWaitingSide : 0);
    mBar->SetRotation(camera->Owner().Rotation());
    const float distance = Distance(mBar->Position(), camera->Owner().Position());
    const bool shown = distance >= BAR_NEAR_LENS;
    if (mBar->ActiveSelf() != shown) mBar->SetActive(shown);
    if (!shown) return;
    const float narrowed = camera == Camera::Main() ? NarrowedBy(*camera) : 1;
    mBar->SetLocalScale(mBarScale * (narrowed * distance / std::clamp(distance, BAR_LARGEST_AT, BAR_SMALLEST_AT)));
    KeepOffThePanels(*camera);
}

// The bar of a unit he guards tells him which way it lies while the picture does not show it: beyond the picture's side
// or behind the lens, it waits at the side he is to turn to, at its own distance from the lens and as high as it
// stands, as though the unit stood just at that edge. Behind the lens it was drawn nowhere, and only the radar told him
// where the crawler he escorts had gone; beyond the side it went as soon as its end had left the picture.
void ProtectedItemHpScript::WaitAtTheSide(const Camera& lens) {
    if (lens.orthographic) return;
    const Object& eye = lens.Owner();
    const Vector3 local = eye.Rotation().Inverse() * (mBar->Position() - eye.Position());
    const float across = std::hypot(local.x, local.z);
    if (across <= 0) return;
    const float halfHigh = std::tan(lens.fieldOfView * 0.5f * DEG_TO_RAD);
    const float halfWide = std::atan(halfHigh * lens.Aspect());
    if (std::abs(std::atan2(local.x, local.z)) <= halfWide) {
        mWaitingSide = 0;
        return;
    }
    // Behind the lens it keeps its side as the goals' markers do, and so waits at the same edge as the unit's marker.
    mWaitingSide = local.z > 0 ? (local.x < 0 ? -1 : 1) : SideBehindTheLens(lens, mBar->Position(), mWaitingSide);
    const float at = mWaitingSide * halfWide;
    const float ahead = across * std::cos(at);
    // Over or under the picture as well, it waits at its corner on that side rather than beyond it.
    const float up = std::clamp(local.y, -halfHigh * ahead, halfHigh * ahead);
    Vector3 waits{across * std::sin(at), up, ahead};
    // A unit at his back may stand by the lens, as the foreman on 2-3 walking on behind him: its bar waits no nearer
    // than a bar is drawn at all, and so near it is drawn the same size farther out.
    if (waits.Length() < BAR_NEAR_LENS) waits = waits.Normalized() * (BAR_NEAR_LENS + 0.01f);
    mBar->SetPosition(eye.Position() + eye.Rotation() * waits);
}

// Played by hand on 1-5, the crawler's bar waiting at the screen's left edge read as a panel of the HUD, and nothing
// said that the crawler lay beyond that edge: a new player who had lost it walked at the radar's mark into the walls of
// the habs. Waiting at a side, the bar's pointer stands at its outer end, pointing out of the screen towards it, as a
// goal's marker does there.
void ProtectedItemHpScript::PointOut(int side) {
    mPointsOut = mPointer ? side : 0;
    if (!mPointer) return;
    if (mPointer->ActiveSelf() != (side != 0)) mPointer->SetActive(side != 0);
    const Ref<MeshRenderer> plate = mBar->GetComponent<MeshRenderer>();
    const Ref<MeshRenderer> pointer = mPointer->GetComponent<MeshRenderer>();
    if (side == 0 || !plate || !plate->mesh || !pointer || !pointer->mesh) return;
    constexpr float GAP = 0.04f;  // between the plate's end and the pointer
    const Bounds bar = plate->mesh->GetBounds(), own = pointer->mesh->GetBounds();
    const float end = side > 0 ? bar.max.x : -bar.min.x;
    mPointer->SetLocalPosition({side * (end + GAP - own.min.x), 0, 0});
    mPointer->SetLocalEulerAngles({0, 0, side > 0 ? 0.0f : 180.0f});
}

// The corners of a piece of the bar, its plate or its pointer, as the camera sees them; false while one lies behind it.
static bool Spread(const Camera& camera, const Object& piece, Vector2& low, Vector2& high) {
    const Ref<MeshRenderer> renderer = piece.GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh) return true;
    const Bounds bounds = renderer->mesh->GetBounds();
    for (const float x : {bounds.min.x, bounds.max.x}) {
        for (const float y : {bounds.min.y, bounds.max.y}) {
            const Vector3 screen = camera.WorldToScreenPoint(piece.TransformPoint({x, y, 0}));
            if (screen.z <= 0) return false;  // behind the lens: not on the screen
            low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
            high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
        }
    }
    return true;
}

std::optional<Rect> ProtectedItemHpScript::ScreenRect(const Camera& camera) const {
    const Ref<MeshRenderer> plate = mBar->GetComponent<MeshRenderer>();
    if (!plate || !plate->mesh || !mBar->ActiveInHierarchy()) return std::nullopt;
    Vector2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    if (!Spread(camera, *mBar, low, high)) return std::nullopt;
    // Its pointer, at the side, is kept on the screen with it.
    if (mPointer && mPointer->ActiveInHierarchy() && !Spread(camera, *mPointer, low, high)) return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vector2> ProtectedItemHpScript::MovedOnScreen() const {
    const Ref<Camera> camera = SeenBy();
    if (!camera || !mBar->ActiveInHierarchy()) return std::nullopt;
    const Ref<Object> parent = mBar->Parent();
    const Vector3 own = camera->WorldToScreenPoint(parent ? parent->TransformPoint(mBarPlace) : mBarPlace);
    const Vector3 now = camera->WorldToScreenPoint(mBar->Position());
    if (own.z <= 0 || now.z <= 0) return std::nullopt;
    return Vector2{now.x - own.x, now.y - own.y};
}

std::optional<Rect> ProtectedItemHpScript::ScreenRect() const {
    const Ref<Camera> camera = SeenBy();
    return camera ? ScreenRect(*camera) : std::nullopt;
}

// Drawn over the HUD, the bar is drawn over the soldier too: lying on him, as over a unit he guards just beyond him, it
// would read as his own. It then stands just over his helmet, or else beside him, wherever that is clear of the panels
// and on the screen; how far it moves for that. So only while the picture shows him whole: with the lens pressed to his
// back by a wall, or in the firing view, what it shows of him is a large faint piece that runs off its edges, and a bar
// moved clear of that went far from its unit: on 1-5 it stood over the shelter at the right while the crawler's shaft
// rose over the dome at the left.
// Where the picture shows only a piece of him, the bar still keeps off his head and shoulders, where it read as his
// own: with the lens near his back on 2-3, the foreman's bar lay on his helmet as the foreman walked beyond him. It
// stands beside his head on its unit's side, or else just over his helmet, or on the other side, by a short way; where
// none is so near it stays over its unit.
static Vector2 ClearOfHisHead(const Rect& bar, const Rect& screen, const Rect& held, const Camera& camera) {
    const std::optional<Rect> head = SoldiersHeadOnScreen(camera);
    // With the lens pressed to his back, or in the firing view, his head is a large faint piece of the picture, and a
    // bar moved off it would leave its unit: on 1-5 the crawler's bar stood far from its shaft of light.
    if (!head || !bar.Overlaps(*head) || head->height > HIS_HEAD_AT_MOST * screen.height) return {};
    const bool rightSide = bar.Center().x >= head->Center().x;
    const Vector2 right{head->Right() + BAR_GAP_FROM_HIM - bar.x, 0}, left{head->x - BAR_GAP_FROM_HIM - bar.Right(), 0};
    const float farthest = bar.width + BAR_OFF_HIS_HEAD * screen.height;
    for (const Vector2 way : {rightSide ? right : left, Vector2{0, head->Top() + BAR_GAP_FROM_HIM - bar.y},
                              rightSide ? left : right}) {
        const Rect moved{bar.x + way.x, bar.y + way.y, bar.width, bar.height};
        const bool onScreen =
            moved.x >= held.x && moved.y >= held.y && moved.Right() <= held.Right() && moved.Top() <= held.Top();
        if (onScreen && way.Length() <= farthest && UnitBarsKeepOff::WayClear(moved, held) == Vector2{}) return way;
    }
    return {};
}

static Vector2 ClearOfTheSoldier(const Camera& camera, const Rect& bar, const Rect& screen, const Rect& held) {
    const std::optional<Rect> him = SoldierOnScreen(camera);
    if (!him || !bar.Overlaps(*him)) return {};
    const bool whole = him->x >= screen.x && him->y >= screen.y && him->Right() <= screen.Right() &&
                       him->Top() <= screen.Top();
    if (!whole) return ClearOfHisHead(bar, screen, held, camera);
    const Vector2 over{0, him->Top() + BAR_GAP_FROM_HIM - bar.y};
    std::vector<Vector2> ways{over};
    for (const Rect& panel : UnitBarsKeepOff::ScreenRects()) {  // over him, slid along beside a panel there
        const Rect lifted{bar.x, bar.y + over.y, bar.width, bar.height};
        if (!lifted.Overlaps(panel)) continue;
        ways.push_back({panel.Center().x < lifted.Center().x ? panel.Right() + BAR_GAP_FROM_HIM - bar.x
                                                             : panel.x - BAR_GAP_FROM_HIM - bar.Right(),
                        over.y});
    }
    ways.push_back({him->Right() + BAR_GAP_FROM_HIM - bar.x, 0});
    ways.push_back({him->x - BAR_GAP_FROM_HIM - bar.Right(), 0});
    for (const Vector2 way : ways) {
        const Rect moved{bar.x + way.x, bar.y + way.y, bar.width, bar.height};
        const bool onScreen =
            moved.x >= held.x && moved.y >= held.y && moved.Right() <= held.Right() && moved.Top() <= held.Top();
        if (onScreen && UnitBarsKeepOff::WayClear(moved, held) == Vector2{}) return way;
    }
    return {};
}

// Whether the picture shows the middle of the unit under the bar: halfway from its foot up to the bar's own place.
bool ProtectedItemHpScript::UnitInPicture(const Camera& camera, const Rect& screen) const {
    const Ref<Object> holder = mBar->Parent();
    if (!holder) return false;
    const Ref<Object> unit = holder->Parent();
    const Vector3 foot = unit ? unit->Position() : holder->Position();
    const Vector3 middle = camera.WorldToScreenPoint((foot + holder->TransformPoint(mBarPlace)) * 0.5f);
    return middle.z > 0 && middle.x >= screen.x && middle.x <= screen.Right() && middle.y >= screen.y &&
           middle.y <= screen.Top();
}

// Drawn over the HUD, the bar would write over the panels that keep it off; drawn under them, in the world, it would be
// hidden by them, or peep out at their edge as if it were theirs. Either way it is moved on the screen, at its own
// depth, to lie beside the one it would cover. Over a unit at the picture's edge, as one he guards beside the lens, it
// is drawn whole just inside that edge rather than cut by it; so is the bar of one he is to destroy while the picture
// shows its middle: a few steps from a spire, or a hauler beside him, its bar stood over the top of the picture.
void ProtectedItemHpScript::KeepOffThePanels(const Camera& camera) {
    const std::optional<Rect> rect = ScreenRect(camera);
    if (!rect) return;
    const Rect screen{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Rect held = UnitBarsKeepOff::HeldScreen();  // a little inside the edges, so that its ends are seen
    Vector2 way;
    if (mOverHud ? rect->Overlaps(screen) : UnitInPicture(camera, screen)) {
        if (rect->x < held.x)
            way.x = held.x - rect->x;
        else if (rect->Right() > held.Right())
            way.x = std::max(held.Right() - rect->Right(), held.x - rect->x);
        if (rect->y < held.y)
            way.y = held.y - rect->y;
        else if (rect->Top() > held.Top())
            way.y = std::max(held.Top() - rect->Top(), held.y - rect->y);
    }
    way += UnitBarsKeepOff::WayClear({rect->x + way.x, rect->y + way.y, rect->width, rect->height}, held);
    if (mOverHud)
        way += ClearOfTheSoldier(camera, {rect->x + way.x, rect->y + way.y, rect->width, rect->height}, screen, held);
    if (way == Vector2{}) return;
    const Vector3 at = camera.WorldToScreenPoint(mBar->Position());
    // Moved off its own place, the bar of one he is to destroy lies on that unit's body in the picture, and drawn at
    // its own depth the body cut through it: it is drawn a little before the unit, as large on the screen as it was.
    const float depth = mOverHud ? at.z : std::max(at.z - BAR_BEFORE_ITS_UNIT, std::min(at.z, BAR_NEAR_LENS));
    if (depth != at.z) mBar->SetLocalScale(mBar->LocalScale() * (depth / at.z));
    mBar->SetPosition(camera.ScreenToWorldPoint({at.x + way.x, at.y + way.y, depth}));
}

void ProtectedItemHpScript::SetHpFillAmount(float amount) {
    m_CurrentHp->SetActive(amount > 0);
    if (amount > 0) m_CurrentHp->SetLocalScale({std::clamp(amount, BAR_LEAST_FILL, 1.0f), 1, 1});
}

void ProtectedItem::Init() {
    const Ref<Object> body = Instantiate(PrefabName, SpawnPosition, spawnRotation);
    if (!body) return;
    body->SetName(Name);  // shots find it by this
    SetObject(*body);
    Arrived = Destroyed = IsLeader = false;
    SetHp(MaxHp());
    mHpScript = body->GetComponentInChildren<ProtectedItemHpScript>();
    mNavMeshAgent = body->GetComponent<NavAgent>();
    mRunChecker.SetTimer(ARRIVAL_CHECK_SECONDS, false);
    StartIdle();
}

ProtectedItemIdleState ProtectedItem::IDLE_STATE;
ProtectedItemRunState ProtectedItem::RUN_STATE;
ProtectedItemDeadState ProtectedItem::DEAD_STATE;

void ProtectedItemState::Update(ProtectedItem&, float) {}

void ProtectedItemIdleState::Update(ProtectedItem& item, float) { item.Hp() < 1 ? item.StartDead() : item.DoIdle(); }

void ProtectedItemRunState::Update(ProtectedItem& item, float) { item.Hp() < 1 ? item.StartDead() : item.DoRun(); }

void ProtectedItemDeadState::Update(ProtectedItem& item, float) { item.DoDead(); }

void ProtectedItem::Update() { mState->Update(*this, Time::Delta()); }

bool ProtectedItem::InPlayingState() const { return mState != &DEAD_STATE && GetObject(); }

float ProtectedItem::GetHitColliderRadius() const { return ItemType == EProtectionItemType::TANK ? TANK_RADIUS : 0; }

float ProtectedItem::GetCurrentIndexPercent() const {
    return PathPoints.empty() ? 0 : static_cast<float>(mCurrentPathPointIndex - 1) / Count(PathPoints);
}

void ProtectedItem::OnHit(DamageProperty& dp) {
    if (!InPlayingState()) return;
    SetHp(Clamp(Hp() - dp.damage, 0, MaxHp()));
    float& lowest = MissionManager::GetInstance().ProtectedItemHpPercentage;
    lowest = Clamp(Hp() * 100.0f / MaxHp(), 0.0f, lowest);
    if (mHpScript) mHpScript->SetHpFillAmount(static_cast<float>(Hp()) / MaxHp());
    if (Hp() < 1) StartDead();
}

void ProtectedItem::StartIdle() {
    SetState(IDLE_STATE);
    IdleStartTime = Time::Now();
}

void ProtectedItem::DoIdle() {
    if (Arrived || !CanMove) return;
    const float wait = HasIndex(WaitTimes, mCurrentPathPointIndex) ? WaitTimes[mCurrentPathPointIndex] : 0;
    if (Time::Now() - IdleStartTime < wait) return;
    Arrived = ++mCurrentPathPointIndex > Count(PathPoints);
    if (!Arrived) StartRun();
}

void ProtectedItem::StartRun() {
    SetState(RUN_STATE);
    if (!mNavMeshAgent) return;
    const int leg = mCurrentPathPointIndex - 1;
    mNavMeshAgent->SetEnabled(true);
    mNavMeshAgent->SetDestination(PathPoints[leg]->Position());
    mNavMeshAgent->Speed = HasIndex(SpeedValues, leg) ? SpeedValues[leg] : Speed();
}

void ProtectedItem::DoRun() {
    const Vector3 goal = PathPoints[mCurrentPathPointIndex - 1]->Position();
    if (mRunChecker.Ready2() && Distance(GetPosition(), goal) < ARRIVAL_DISTANCE) {
        if (IsLeader) OwnerMission->TriggerAction();
        StartIdle();
    }
    if (!mNavMeshAgent) return;
    // The agent gives it its heading, and the slope its pitch.
    Object& body = *GetTransform();
    body.SetForward(body.Forward().WithY(mNavMeshAgent->Velocity().Normalized().y));
}

void ProtectedItem::EndRun() {
    StopNavMesh();  // stops and disables the agent when there is one
}

void ProtectedItem::EndCurrentState() {
    if (mState == &IDLE_STATE) EndIdle();
    if (mState == &RUN_STATE) EndRun();
    if (mState == &DEAD_STATE) EndDead();
}

void ProtectedItem::StartDead() {
    EndCurrentState();
    Destroyed = true;
    SetState(DEAD_STATE);
}

}  // namespace zy
