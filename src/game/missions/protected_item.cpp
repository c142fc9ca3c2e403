#include "game/missions/protected_item.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/frame/damage_property.h"
#include "game/frame/physics_layer.h"
#include "game/hud/unit_bars_lens.h"
#include "game/missions/mission.h"
#include "game/missions/mission_manager.h"
#include "game/missions/protected_item_hp_script.h"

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
// it fares. In between it is what it is.
constexpr float BAR_LARGEST_AT = 8;
constexpr float BAR_SMALLEST_AT = 16;

}  // namespace

ZY_COMPONENT(ProtectedItemHpScript);

void ProtectedItemHpScript::Describe(Fields& f) {
    f("Bar", mBar).Required();
    f("Fill", m_CurrentHp).Required();
    f("OverHud", mOverHud);
}

// Over the HUD, on the layer that the bars' own camera draws over the HUD's widgets.
void ProtectedItemHpScript::Start() {
    mBarScale = mBar->LocalScale();
    mBarPosition = mBar->LocalPosition();
    if (mOverHud) mBar->SetLayerInSubtree(PhysicsLayer::UNIT_BARS);
}

// The camera whose picture shows the bar: the last to draw on the screen that sees it, or the one whose picture the
// bars' own camera draws it over. A cut-scene shot is drawn over the battle's camera, so while it runs the bar faces the
// shot and is sized by its distance from it.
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

void ProtectedItemHpScript::LateUpdate() {
    const Ref<Camera> camera = SeenBy();
    if (!camera) return;
    mBar->SetRotation(camera->Owner().Rotation());
    const float distance = Distance(mBar->Position(), camera->Owner().Position());
    const bool shown = distance >= BAR_NEAR_LENS;
    if (mBar->ActiveSelf() != shown) mBar->SetActive(shown);
    if (!shown) return;
    mBar->SetLocalScale(mBarScale * (distance / std::clamp(distance, BAR_LARGEST_AT, BAR_SMALLEST_AT)));
    if (mOverHud) KeepOffTheRadar(*camera);
}

void ProtectedItemHpScript::KeepOffTheRadar(const Camera& camera) {
    mBar->SetLocalPosition(mBarPosition);
    const Ref<MeshRenderer> back = mBar->GetComponent<MeshRenderer>();
    if (!back || !back->mesh) return;
    const Bounds box = back->mesh->GetBounds();
    std::optional<Rect> onScreen;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                            corner & 4 ? box.max.z : box.min.z};
        const Vector3 screen = camera.WorldToScreenPoint(mBar->TransformPoint(local));
        if (screen.z <= 0) return;  // behind the lens, it is not drawn
        const Rect point{screen.x, screen.y, 0, 0};
        onScreen = !onScreen ? point
                             : Rect{std::min(onScreen->x, point.x), std::min(onScreen->y, point.y),
                                    std::max(onScreen->Right(), point.x) - std::min(onScreen->x, point.x),
                                    std::max(onScreen->Top(), point.y) - std::min(onScreen->y, point.y)};
    }
    const Vector2 way = UnitBarsLens::WayClear(*onScreen);
    if (way == Vector2::ZERO) return;
    const Vector3 centre = camera.WorldToScreenPoint(mBar->Position());
    mBar->SetPosition(camera.ScreenToWorldPoint({centre.x + way.x, centre.y + way.y, centre.z}));
}

void ProtectedItemHpScript::SetHpFillAmount(float amount) {
    m_CurrentHp->SetActive(amount > 0);
    if (amount > 0) m_CurrentHp->SetLocalScale({Clamp01(amount), 1, 1});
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
