/*
 * Runs a mine through its phases. Init or a lost target starts Closing, then Sinking fades it out
 * and Waiting arms it. A foe inside the trigger sets the target and starts Rising, which ends in
 * one shot and a switched-off mine, or in hiding again when the target is gone. Update advances
 * the phases, while OnTriggerStay acts only when IsReadyForExp is set.
 */
#include "game/weapons/mine.h"

#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/frame/physics_layer.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/skills/player_skill.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/targets.h"

namespace zy {

ZY_COMPONENT(Mine);

namespace {
constexpr float CLOSED_AT = 0.1f;  // of its opening clip
constexpr float OPENING_SPEED = 1.0f / 3;
constexpr float BLINK_ALPHA = 0.75f;
}  // namespace

void Mine::Describe(Fields& f) { f("mineEntity", mineEntity); }

void Mine::Init() {
    SetAlpha(1);
    Owner().GetComponentInChildren<SphereCollider>()->SetRadius(triggerRadius);
    IsReadyForExp = false;
    target = nullptr;
    // The resting place is taken from here, so the mine must already stand where it is to lie.
    // Sinking and rising both measure from it.
    originalPosition = Owner().Position();
    if (owner)
        Hide();
    else
        Owner().SetActive(false);
}

void Mine::Hide() {
    // Runs the opening clip backwards from its end, which shuts the mine.
    PlayOpening(-1, 1);
    phase = Phase::Closing;
}

void Mine::Appear() {
    IsReadyForExp = false;
    PlayOpening(OPENING_SPEED, 0);
    // Blinking may have left the alpha as high as 0.75. Starting from 0 gives the rise its full
    // waitTime.
    SetAlpha(0);
    phase = Phase::Rising;
}

void Mine::PlayOpening(float speed, float fromNormalizedTime) {
    Animation& animation = *Owner().GetComponentInChildren<Animation>();
    animation.Play(animationString);
    const auto clip = animation.State(animationString);
    clip->wrap = WrapMode::ClampForever;
    clip->speed = speed;
    clip->SetNormalizedTime(fromNormalizedTime);
}

void Mine::SetAlpha(float value) {
    // The raw value is kept and only the material gets the clamped one, so alpha may lie slightly
    // below 0 or above 1.
    alpha = value;
    mineEntity->GetComponent<Renderer>()->GetMaterial()->SetFloat("_Alpha", Clamp01(value));
}

bool Mine::IsOnOurSide() const {
    return owner && (owner->IsLocal() || (Targets::Local() && owner->IsFriendForce(*Targets::Local())));
}

void Mine::Update() {
    switch (phase) {
        case Phase::Unlaid: break;
        case Phase::Closing:
            // The clip runs from 1 down towards 0, so sinking begins during its last tenth.
            if (Owner().GetComponentInChildren<Animation>()->State(animationString)->NormalizedTime() <= CLOSED_AT)
                phase = Phase::Sinking;
            break;
        case Phase::Sinking: Sink(); break;
        case Phase::Waiting:
            // Swings between 0 and 0.75, once up and down in 1.5 s. On other devices the alpha
            // stays where sinking left it, so the mine remains unseen.
            if (IsOnOurSide()) SetAlpha(PingPong(Time::Now(), BLINK_ALPHA));
            break;
        case Phase::Rising: Rise(); break;
    }
}

void Mine::Sink() {
    if (alpha <= 0) {
        // The mine is armed only after it has faded out completely, which takes about hideTime.
        IsReadyForExp = true;
        phase = Phase::Waiting;
        return;
    }
    // A frame of 0.1 s gives a share of 0.2: the alpha falls by 0.2, and the mine covers a fifth
    // of the way still left, so it slows as it nears its place.
    const float share = Time::Delta() / hideTime;
    SetAlpha(alpha - share);
    Owner().SetPosition(Lerp(Owner().Position(), originalPosition, share));
}

void Mine::Rise() {
    if (alpha < 1) {
        const float share = Time::Delta() / waitTime;
        SetAlpha(alpha + share);
        Owner().SetPosition(Lerp(Owner().Position(), originalPosition + Vector3::UP, share));
        return;
    }
    // The target is checked only once the mine is fully up. If it has left play, the mine hides
    // and arms itself again instead of wasting its shot.
    if (owner && !(target && target->InPlayingState())) {
        Hide();
        return;
    }
    // Only the owner's device creates the shot and announces it. The mine is switched off on every
    // device that gets this far.
    if (owner && owner->IsLocal()) CreateProjectile();
    Owner().SetActive(false);
}

void Mine::OnTriggerStay(Collider& other) {
    if (!owner) {
        Owner().SetActive(false);
        return;
    }
    // Contact is reported for as long as it lasts, so a foe already inside when the mine arms is
    // still noticed. Appear clears the flag, which keeps further contacts from restarting the
    // rise.
    if (!IsReadyForExp) return;
    if (Targets::Rules().IsVSMode()) {
        const Ref<Player> victim = VersusVictim(other);
        if (!victim) return;
        target = victim;
    } else {
        if (other.Owner().Layer() != PhysicsLayer::ENEMY) return;
        target = Targets::UnitOnEnemyLayer(other).As<Enemy>();
    }
    Appear();
}

// Remote players are spared if they own the mine, are friends of its owner or can fly. The local
// player is spared on the owner's side or when able to fly.
Ref<Player> Mine::VersusVictim(Collider& other) const {
    switch (other.Owner().Layer()) {
        case PhysicsLayer::REMOTE_PLAYER: {
            const Ref<Player> player = Targets::RemotePlayerOf(other.Owner());
            return !player || player == owner || player->IsFriendForce(*owner) || player->CanFly() ? nullptr : player;
        }
        case PhysicsLayer::PLAYER: return IsOnOurSide() || Targets::Local()->CanFly() ? nullptr : Targets::Local();
        case PhysicsLayer::ENEMY: return Targets::UnitOnEnemyLayer(other).As<Player>();
        default: return nullptr;
    }
}

// Needs both an owner and a target, which Rise checks beforehand. The target's position is copied
// at launch.
void Mine::CreateProjectile() {
    const Vector3 position = Owner().Position();
    const Vector3 direction = (target->GetPosition() - position).Normalized();
    const Ref<ProjectileScript> shot = ProjectileScript::Launch(EffectPoolType::MINE_PROJECTILE, position, direction);
    shot->isMine = true;
    shot->explodeRadius = bombRadius;
    shot->flySpeed = flySpeed;
    shot->damage = owner->GetSkills().GetSpecialSkillDamage(ESpecialSkillType::MINE);
    shot->targetPos = target->GetPosition();
    if (Targets::Rules().IsMultiPlayer()) Send(PlayerFireRocketRequest::FromMine(position, direction));
}

}  // namespace zy
