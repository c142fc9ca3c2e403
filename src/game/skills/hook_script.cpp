/*
 * Flies a hook forward until it touches something or its time runs out, and drags a caught player
 * to the place it was fired from. OnTriggerEnter sorts the contacts: a remote owner's hook only
 * shows the explosion, while the local owner's hook deals the damage and sends the request. The
 * drag is a separate component, HookForceScript, which Pull puts on the caught player's model.
 * Pull is reached from HookPlayer for a local hook and from HookHitPlayerResponse for somebody
 * else's.
 */
#include "game/skills/hook_script.h"

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/enemies/allies/robot.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/object_pool.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/net/battle/player_requests.h"
#include "game/net/response.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_targets.h"
#include "game/weapons/bullet_script.h"

namespace zy {

ZY_COMPONENT(HookScript);
ZY_COMPONENT(HookForceScript);

namespace {

constexpr float BLAST_RADIUS = 10;
constexpr float AIM_DISTANCE = 80;
constexpr float PULL_ARRIVAL_DISTANCE = 1;

void Pull(Player& player, const Vector3& to) {
    if (player.GetObject()) player.GetObject()->AddComponent<HookForceScript>()->Init(to, player);
}

// Another player's hook has caught somebody.
class HookHitPlayerResponse : public Response {
public:
    void ReadData(const std::vector<uint8_t>& data) override {
        BytesBuffer buffer(data);
        // The three axes come before the player id, in tenths: a stored 123 is read as 12.3.
        for (int axis = 0; axis < 3; ++axis) mBeginPos[axis] = buffer.ReadShort() / 10.0f;
        mPlayerId = buffer.ReadInt();
    }

    void ProcessLogic() override {
        const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
        // The battle may be over or the player gone when the message arrives, and then nobody is
        // pulled.
        if (const Ref<Player> player = world ? world->GetPlayerByUserID(mPlayerId) : nullptr) Pull(*player, mBeginPos);
    }

private:
    Vector3 mBeginPos;
    int mPlayerId = 0;
};

const ResponseEntry<HookHitPlayerResponse> HOOK_HIT_PLAYER(ResponseType::HookHitPlayerResponse);

}  // namespace

void HookScript::Describe(Fields& f) { f("flySpeed", flySpeed); }

void HookScript::OnCreate() { startTime = Time::Now(); }

void HookScript::Update() {
    // Turning before moving makes the hook home in on its target, one unit above the target's
    // position. Without a target, or once the target is out of play, it keeps its last heading.
    if (targetUnit && targetUnit->InPlayingState()) Owner().LookAt(targetUnit->GetPosition() + Vector3::UP);
    // Forward is already a world direction, so moving in local space would apply the hook's
    // rotation twice.
    Owner().Translate(Owner().Forward() * (flySpeed * Time::Delta()), Space::World);
}

void HookScript::LateUpdate() {
    if (Time::Now() - startTime >= life) Finish();
}

void HookScript::SetTargetUnit(int playerId) {
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld())
        targetUnit = world->GetRemotePlayerByUserID(playerId);
}

void HookScript::OnTriggerEnter(Collider& other) {
    // It can touch several colliders before it is gone at the end of the frame.
    if (mSpent) return;
    if (!owner) return Finish();
    Object& touched = other.Owner();
    const int layer = touched.Layer();
    // Somebody else's hook ends only at a unit other than its own owner. Here it flies on through
    // scenery, and no damage is dealt.
    if (!owner->IsLocal()) {
        const bool isUnit =
            layer == PhysicsLayer::REMOTE_PLAYER || layer == PhysicsLayer::ENEMY || layer == PhysicsLayer::PLAYER;
        if (!isUnit || owner->GetObject() == &touched) return;
        PlayExplodeAnimation();
        Finish();
    } else if (GameApp::GetInstance().GetGameMode().IsVSMode()) {
        TouchInVersus(touched, other);
    } else if (layer != PhysicsLayer::PLAYER) {
        LocalExplode();
    }
}

void HookScript::TouchInVersus(Object& touched, Collider& collider) {
    if (touched.Layer() == PhysicsLayer::REMOTE_PLAYER) {
        const Ref<Player> caught = RemotePlayerOfObject(touched);
        // A team mate does not stop the hook, because this returns without Finish.
        if (!caught || owner->IsSameTeam(*caught)) return;
        // Touching a collider without the root tag still explodes, but pulls nobody.
        if (touched.Tag() == TagName::PLAYER_ROOT) HookPlayer(*caught);
        LocalExplode();
    } else if (touched.Layer() == PhysicsLayer::ENEMY) {
        const Ref<Object> root = Enemy::GetRootObjectByCollider(collider);
        const Ref<Player> caught = root ? RemotePlayerOfObject(*root) : nullptr;
        // In versus this layer counts only when the root object belongs to a remote player who is
        // a boss. Such a player is blasted but not pulled.
        if (caught && caught->IsBoss) LocalExplode();
    }
}

void HookScript::HookPlayer(Player& player) {
    // beginPos must have been set through SetBeginPos by now. The local pull starts at once,
    // without waiting for an answer.
    Send(HookHitPlayerRequest(player.GetChannelID(), beginPos));
    Pull(player, beginPos);
}

void HookScript::LocalExplode() {
    // The object lasts until the end of the frame, so its position can still be read below.
    Finish();
    if (!owner || !owner->IsLocal()) return;
    const PlayerSkill& skills = owner->GetSkills();
    DamageProperty hit(owner, skills.GetSpecialSkillDamage(ESpecialSkillType::HOOK), PlayerDamageType::EXPLOSION);
    hit.criticalAttack = hit.isLocal = hit.isActiveSkill = true;
    hit.mAttackerType = AttackerType::PLAYER_SPECIAL_SKILL;
    hit.weaponid = static_cast<int>(ESpecialSkillType::HOOK);
    hit.buff = skills.GetSkill(SkillsType::ALL_DAMAGE) + skills.GetSkill(SkillsType::EXPLOSION_DAMAGE);
    if (const auto blast = BulletProjectile::For(owner)) blast->Explode(hit, Owner().Position(), BLAST_RADIUS, true);
    PlayExplodeAnimation();
}

void HookScript::PlayExplodeAnimation() {
    GameWorld::GetEffectPool(EffectPoolType::W3_ROCKET_BOOM_9)->CreateObject(Owner().Position());
}

void HookScript::Finish() {
    mSpent = true;
    Destroy(Owner());
}

// The owner must be set. The result is a unit direction, or zero for an owner that is neither a
// robot nor the local player.
Vector3 HookScript::GetWeaponDir(const Vector3& pos) const {
    if (const Ref<Robot> ally = owner.As<Robot>()) {
        return ally->AimDirection == Vector3::ZERO ? ally->GetTransform()->Forward() : ally->AimDirection;
    }
    if (owner->GameUnitType != EGameUnitType::LOCAL_PLAYER) {
        Log("game unit type is wrong: {}", static_cast<int>(owner->GameUnitType));
        return Vector3::ZERO;
    }
    const Camera& camera = *Camera::Main();
    const Vector2 reticle = ThirdPersonStandardCameraScript::OnMainCamera()->ReticlePosition;
    const Vector3 eye = camera.Owner().Position();
    // The reticle's y is flipped for the camera: on a screen 1080 high, 300 becomes 780. The small
    // depth does not matter, as the point only gives a direction.
    const Vector3 ahead = camera.ScreenToWorldPoint({reticle.x, Screen::Height() - reticle.y, 0.1f});
    // The aim point lies AIM_DISTANCE from the eye along the reticle's ray. Aiming from pos at
    // that point, not parallel to the ray, makes a hook fired beside the camera meet the reticle
    // there.
    return (eye + (ahead - eye).Normalized() * AIM_DISTANCE - pos).Normalized();
}

void HookForceScript::Init(const Vector3& pos, GameUnit& target) {
    owner = target;
    beginPos = pos + Vector3::DOWN;
    beginTime = Time::Now();
    // The time limit is the distance over the net speed, capped by the default: 88 units at 50 - 6
    // gives 2 seconds, while 200 units would need 4.5 and gets 3. The unit must be slower than
    // forceSpeed.
    life = std::min(life, Distance(target.GetPosition(), beginPos) / (forceSpeed - target.Speed()));
    effect = Instantiate(EffectName::VD5_RUSH, Owner().Position() + Vector3::UP);
    if (!effect) return;
    effect->LookAt(beginPos);
    effect->SetParent(Owner());
}

void HookForceScript::Update() {
    // The time limit also ends a pull that an obstacle keeps from arriving.
    if (!owner || !owner->InPlayingState() || Time::Now() - beginTime > life) return Stop();
    owner->SimpleMove((beginPos - owner->GetPosition()).Normalized() * forceSpeed);
    if (Distance(owner->GetPosition(), beginPos) < PULL_ARRIVAL_DISTANCE) Stop();
}

void HookForceScript::Stop() {
    // Only the effect and this component go; the player's model stays.
    Destroy(effect);
    Destroy(Ref<Component>(this));
}

}  // namespace zy
