#include "game/hud/state_aim.h"

#include "base/text.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/hud/hud_context.h"
#include "game/hud/panel_gives_way.h"
#include "game/missions/actions/scene_actions.h"
#include "game/player/input_controller.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/bullet_script.h"
#include "game/weapons/charge_double_pistol.h"
#include "game/weapons/rail_gun.h"
#include "game/weapons/weapon.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(StateAim);

namespace {

constexpr float FIRE_SCALE = 1.2f;
constexpr float SHOT_SECONDS = 0.3f;
constexpr float RAPID_FIRE_INTERVAL = 0.4f;
constexpr float ON_TARGET_INTERVAL = 0.2f;
constexpr float CROSSHAIR_DEPTH = 4.1f;
// The crosshair and the lock-on mark stay inside the screen's edges by half the mark and this much more, in shares of
// the screen, so that they are drawn whole on what the picture still shows of a target that a quick turn is carrying
// out of it: no farther, or the mark of one at the picture's edge stood on the radar and the clock, off the enemy.
constexpr float CROSSHAIR_EDGE = 0.01f;

// The lock-on mark shrinks with the distance.
constexpr float LOCK_NEAR = 5, LOCK_NEAR_SCALE = 0.7f;
constexpr float LOCK_FAR = 120, LOCK_FAR_SCALE = 0.1f;

// The part of their sprite that the pistols' fills take up.
constexpr float PISTOL_FILL_START = 0.06f;
constexpr float PISTOL_FILL_PER_CHARGE = 0.64f / 100;

constexpr float RAY_LEAD_IN = 1.8f;
constexpr float RAY_LENGTH = 1000;
constexpr LayerMask RAY_MASK =
    MaskOf(PhysicsLayer::WALL_AGAINST_BULLET, PhysicsLayer::TRANSPARENT_WALL, PhysicsLayer::ENEMY, PhysicsLayer::FLOOR,
           PhysicsLayer::REMOTE_PLAYER, PhysicsLayer::DESTRUCTIBLE);

// Where the box round what the unit is hit by lies in the picture, as the corners of it before the lens frame it, and
// whether a corner of it lies behind the lens. None for a unit without a body.
struct Framed {
    Vector2 low{INFINITE, INFINITE}, high{-INFINITE, -INFINITE};
    bool behind = false;
};
std::optional<Framed> FrameOf(const Camera& camera, Ref<GameUnit> unit) {
    std::optional<Bounds> box;
    if (const Ref<Enemy> enemy = unit.As<Enemy>()) {
        box = enemy->LivingBody();
    } else if (const Ref<Collider> body = unit->GetCollider()) {
        box = body->WorldBounds();
    }
    if (!box) return std::nullopt;
    Framed framed;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 at = camera.WorldToViewportPoint(box->Corner(corner));
        if (at.z <= 0) {
            framed.behind = true;
            continue;
        }
        framed.low = {std::min(framed.low.x, at.x), std::min(framed.low.y, at.y)};
        framed.high = {std::max(framed.high.x, at.x), std::max(framed.high.y, at.y)};
    }
    return framed;
}

// Whether the picture shows any of the unit's body, by the corners of that box before the lens.
bool IsAnyOfItInThePicture(const Camera& camera, Ref<GameUnit> unit) {
    const std::optional<Framed> framed = FrameOf(camera, unit);
    return framed && framed->low.x <= 1 && framed->high.x >= 0 && framed->low.y <= 1 && framed->high.y >= 0;
}

Ref<Object> ObjectUnderReticle() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !World()->GetCamera()) return nullptr;
    const Vector2 reticle = World()->GetCamera()->ReticlePosition;
    const Vector3 eye = camera->Owner().Position();
    const Vector3 direction =
        camera->ScreenPointToRay({reticle.x, static_cast<float>(Screen::Height()) - reticle.y, 0}).direction;
    // Past a prop that fades between the lens and him, it starts where his shot would.
    Vector3 start = eye + direction * RAY_LEAD_IN;
    if (const Ref<Player> soldier = World()->GetLocalPlayer()) {
        const Vector3 shot = Weapon::ShotFromCamera(eye, direction, *soldier).origin;
        if (Dot(shot - start, direction) > 0) start = shot;
    }
    // As a shot would, the ray strikes a body that it starts in.
    if (const auto bodies = BulletRay::BodiesHolding(start); !bodies.empty())
        return Ref<Object>(bodies.front()->Owner());
    const auto hit = Physics::Raycast({start, direction}, RAY_LENGTH, RAY_MASK);
    return hit ? Ref<Object>(hit->collider->Owner()) : nullptr;
}

bool IsBreakable(Object& object) {
    const std::string& rootTag = object.Root().Tag();
    return rootTag == TagName::FUNNEL || rootTag == TagName::DESTRUCTIBLE ||
           (object.Parent() && object.Parent()->Tag() == TagName::DESTRUCTIBLE);
}

// A player's object is named by its id, and a rider's is a child of the vehicle.
int UserIdOf(const Object& object) {
    if (object.Tag() == TagName::PLAYER_ROOT) return ParseInt(object.Name()).value_or(0);
    if (object.Tag() != TagName::VEHICLE_ROOT) return 0;
    for (const Ref<Object>& child : object.Children()) {
        if (child->Tag() == TagName::PLAYER_ROOT) return UserIdOf(*child);
    }
    return 0;
}

void ShowBossSign() {
    for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
        if (other->IsBoss) return other->ShowPlayerSignObject();
    }
}

void Flash(gui::Sprite& mark) {
    mark.Owner().SetActive(true);
    ReplayTweens(mark.Owner());
}

}  // namespace

// A body that reaches behind the lens stands about it, and is taken to show.
bool StateAim::IsInThePicture(const Camera& camera, Ref<GameUnit> unit) {
    const std::optional<Framed> framed = FrameOf(camera, unit);
    return framed && (framed->behind || IsAnyOfItInThePicture(camera, unit));
}

void StateAim::Describe(Fields& f) {
    f("m_Cross", m_Cross).Required();
    f("m_CrossHit", m_CrossHit);
    f("m_CrossHitZyVoid", m_CrossHitZyVoid);
    f("ChargeBarSprite1", ChargeBarSprite1).Required();
    f("LockonMark", LockonMark).Required();
    f("CrossObj", CrossObj).Required();
    f("CrossNightmareL", CrossNightmareL).Required();
    f("CrossNightmareR", CrossNightmareR).Required();
    f("CrossNightmareLCharge", CrossNightmareLCharge).Required();
    f("CrossNightmareRCharge", CrossNightmareRCharge).Required();
    f("AssistAimDistance", AssistAimDistance);
    f("AssistAimToleranceX", AssistAimToleranceX);
    f("AssistAimToleranceY", AssistAimToleranceY);
    f("CrossAutoRecenterSpeed", CrossAutoRecenterSpeed);
}

void StateAim::OnCreate() {
    mInstance = this;
    mBaseScale = m_Cross->Owner().LocalScale();
    const Rect rest = LockonMark->LocalRect();
    mLockRestSize = {rest.width, rest.height};
    mAimFireTimer.SetTimer(SHOT_SECONDS, false);
    mLastUpdateAimColorTime = Time::Now();
    SetShown(LockonMark, false);
    RefreshToggle();
    TakePlayer();
}

bool StateAim::TakePlayer() {
    if (player) return true;
    if (!Soldier() || !Soldier()->GetWeapon()) return false;
    player = Soldier();
    ChangeWeapon(player->GetWeapon()->AimSpriteString);
    return true;
}

void StateAim::ChangeWeapon(const std::string& spriteName) {
    mNeedAimAssist = WeaponHasAssist();
    mIsChargePistolForm = mNeedAimAssist && !player->IsBoss && player->GetWeapon().As<ChargeDoublePistol>();
    for (const auto& part : {CrossNightmareL, CrossNightmareR, CrossNightmareLCharge, CrossNightmareRCharge}) {
        SetShown(part, mIsChargePistolForm);
    }
    SetShown(m_Cross, !mIsChargePistolForm);
    SetShown(ChargeBarSprite1, player && player->GetWeapon().As<RailGun>());
    crossSpriteName = spriteName;
    ShowOnTarget(false);
}

void StateAim::Show() { CrossObj->SetActive(true); }

void StateAim::Hide() {
    CrossObj->SetActive(false);
    ChargeBarSprite1->SetFillAmount(0);
}

void StateAim::HitTarget(bool isZyVoidHit) {
    if (!m_CrossHit) return;
    Flash(*m_CrossHit);
    if (isZyVoidHit && m_CrossHitZyVoid) Flash(*m_CrossHitZyVoid);
}

void StateAim::ClearPlayerSign() {
    if (!CurrentMode().IsVSMode() || !player) return;
    for (const Ref<RemotePlayer>& other : World()->GetRemotePlayers()) {
        if (!other->IsSameTeam(*player)) other->HidePlayerSignObject();
    }
}

void StateAim::Update() {
    if (!World() || !TakePlayer()) return;
    UpdateScale();
    mAimAssistedTarget = AssistAim(mAssistedAimPositionInViewport);
    UpdateLockOn();
    if (Time::Now() - mLastUpdateAimColorTime > ON_TARGET_INTERVAL) {
        mLastUpdateAimColorTime = Time::Now();
        ClearPlayerSign();
        if (!HasAimAssisted()) CrossObj->SetLocalPosition({});
        ShowOnTarget(IsOnTarget());
    }
    UpdateChargeFills();
}

void StateAim::UpdateScale() {
    const Weapon& weapon = *player->GetWeapon();
    const bool fire = player->inputController->inputInfo.fire;
    for (const auto& part : {CrossNightmareL, CrossNightmareR, CrossNightmareLCharge, CrossNightmareRCharge}) {
        part->Owner().SetLocalScale(mBaseScale * (fire ? FIRE_SCALE : 1));
    }
    // A sniper's shot leaves when the trigger is let go.
    const bool sniper =
        weapon.GetWeaponType() == WeaponType::Sniper || weapon.GetWeaponType() == WeaponType::UltraSniper;
    const bool grown =
        sniper ? !fire && ShowsShot() : fire && (weapon.AttackFrequency() <= RAPID_FIRE_INTERVAL || ShowsShot());
    m_Cross->Owner().SetLocalScale(mBaseScale * (grown ? FIRE_SCALE : 1));
}

bool StateAim::ShowsShot() {
    if (std::exchange(player->JustMakeAShoot, false)) mAimFireTimer.Do();
    return !mAimFireTimer.Ready();
}

// A target held for its moment after a quick turn has carried all of it out of the picture is not marked: the mark
// and an orange crosshair would stand at the picture's edge round bare floor. The crosshair waits in the middle.
// While a level's camera shot has the screen, what it holds is marked where the shot shows it, as the goals are, and
// his shots still go at it: placed by the lens, the mark lay over bare floor in the middle of the shot.
void StateAim::UpdateLockOn() {
    Object& mark = LockonMark->Owner();
    const Ref<Camera> shot = MissionActionCameraScript::Showing();
    const Camera& picture = shot ? *shot : *Camera::Main();
    mHeldOutOfSight = HasAimAssisted() && !IsAnyOfItInThePicture(picture, mAimAssistedTarget);
    if (mHeldOutOfSight) CrossObj->SetLocalPosition({});
    if (!HasAimAssisted() || mHeldOutOfSight) return mark.SetActive(false);
    const Camera& hudCamera = *gui::Root::Of(Owner())->GetCamera();
    const Vector3 held =
        shot ? shot->WorldToViewportPoint(Camera::Main()->ViewportToWorldPoint(mAssistedAimPositionInViewport))
             : mAssistedAimPositionInViewport;
    const float distance = Distance(player->GetPosition(), mAimAssistedTarget->GetPosition());
    const float scale = Lerp(LOCK_NEAR_SCALE, LOCK_FAR_SCALE, InverseLerp(LOCK_NEAR, LOCK_FAR, distance));
    mark.SetLocalScale(Vector3::ONE * scale);
    const Vector2 view = gui::Root::ViewSize();
    const Vector2 edge{mLockRestSize.x * scale / 2 / view.x + CROSSHAIR_EDGE,
                       mLockRestSize.y * scale / 2 / view.y + CROSSHAIR_EDGE};
    const Vector3 shown{Clamp(held.x, edge.x, 1 - edge.x), Clamp(held.y, edge.y, 1 - edge.y), CROSSHAIR_DEPTH};
    CrossObj->SetPosition(hudCamera.ViewportToWorldPoint(shown));
    if (!mark.ActiveSelf()) Flash(*LockonMark);
}

std::optional<Rect> StateAim::ScreenRect() const {
    std::optional<Rect> whole;
    for (const Ref<gui::Sprite>& part : {m_Cross, CrossNightmareL, CrossNightmareR, LockonMark}) {
        if (!part || !part->Owner().ActiveInHierarchy()) continue;
        const std::optional<Rect> drawn = PanelGivesWay::ScreenRect(part->Owner());
        if (!drawn) continue;
        if (!whole) {
            whole = drawn;
            continue;
        }
        const float left = std::min(whole->x, drawn->x), bottom = std::min(whole->y, drawn->y);
        whole = Rect{left, bottom, std::max(whole->Right(), drawn->Right()) - left,
                     std::max(whole->Top(), drawn->Top()) - bottom};
    }
    return whole;
}

// Also shows the sign over an opponent who is aimed at.
Ref<Collider> StateAim::TargetBody() const {
    if (mAimAssistedTarget) return mAimAssistedTarget->GetCollider();
    const Ref<Object> hit = ObjectUnderReticle();
    if (!hit || hit->Layer() != PhysicsLayer::ENEMY) return nullptr;
    return hit->GetComponent<Collider>();
}

bool StateAim::IsOnTarget() {
    if (HasAimAssisted() && !mHeldOutOfSight) {
        if (const Ref<RemotePlayer> other = mAimAssistedTarget.As<RemotePlayer>()) other->ShowPlayerSignObject();
        return true;
    }
    const Ref<Object> hit = ObjectUnderReticle();
    if (!hit) return false;
    if (hit->Layer() == PhysicsLayer::DESTRUCTIBLE) return IsBreakable(*hit);
    if (hit->Layer() == PhysicsLayer::ENEMY && !player->IsBoss) {
        if (CurrentMode().IsBossVSPlayer()) ShowBossSign();
        return true;
    }
    if (hit->Layer() != PhysicsLayer::REMOTE_PLAYER || !CurrentMode().IsVSMode()) return false;
    const Ref<RemotePlayer> other = World()->GetRemotePlayerByUserID(UserIdOf(*hit));
    if (!other || other->IsSameTeam(*player)) return false;
    other->ShowPlayerSignObject();
    return true;
}

// The sprites have no size of their own, so each picture shows at its natural one.
void StateAim::ShowOnTarget(bool onTarget) {
    const std::string suffix = onTarget ? "_1" : "";
    for (const auto& cross : {m_Cross, CrossNightmareL, CrossNightmareR})
        cross->SetSpriteName(crossSpriteName + suffix);
    for (const auto& fill : {CrossNightmareLCharge, CrossNightmareRCharge})
        fill->SetSpriteName("front star15" + suffix);
    ChargeBarSprite1->SetSpriteName(onTarget ? "front star8_3" : "front star8_2");
}

void StateAim::UpdateChargeFills() {
    if (const Ref<RailGun> railGun = player->GetWeapon().As<RailGun>()) {
        ChargeBarSprite1->SetFillAmount(railGun->GetEnergyPercentage());
    } else if (const Ref<ChargeDoublePistol> pistols = player->GetWeapon().As<ChargeDoublePistol>()) {
        const float fill = PISTOL_FILL_START + PISTOL_FILL_PER_CHARGE * static_cast<float>(pistols->GetCharge());
        CrossNightmareLCharge->SetFillAmount(fill);
        CrossNightmareRCharge->SetFillAmount(fill);
    }
}

}  // namespace zy
