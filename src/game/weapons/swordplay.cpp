/*
 * Picks a swing, plays it on the carrier and cuts when the clip passes set moments. Prepare must
 * run first, since it works out the damage and reach of both kinds of cut. StartSwing chooses the
 * clip, and its name and kind are kept for Recover, FinishWhenReleased and Step. Step compares the
 * clip's time with that of the step before and calls CheckHit for the moments passed. CheckHit
 * tests enemies and destructibles in every mode, and players and shields only in versus modes.
 */
#include "game/weapons/swordplay.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "engine/render/trail_renderer.h"
#include "game/companions/shield_script.h"
#include "game/enemies/enemy.h"
#include "game/frame/animation_string.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/fx/audio_name.h"
#include "game/missions/destructible_object_script.h"
#include "game/net/battle/player_requests.h"
#include "game/player/input_controller.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"
#include "game/weapons/carrier_clips.h"
#include "game/weapons/targets.h"
#include "game/weapons/weapon.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

namespace {

constexpr const char* FAMILY = "LaserSword";
constexpr const char* SPIN_ENDING = "01";

constexpr float FRONT_HALF = 180;  // degrees
constexpr float BACK_ANGLE = 60;
constexpr uint8_t BACK_FACTOR = 2;  // added for a cut from behind

// Moments of a swing, as shares of its clip.
constexpr std::array<const char*, 2> NORMAL_SOUNDS = {AudioName::SWORD_LEFT, AudioName::SWORD_RIGHT};

}  // namespace

Swordplay::Swordplay(Weapon& owner, const Style& bladeStyle) : weapon(owner), style(bladeStyle) {}

// The results are kept, so a later change of damage or skill counts only after another call. The
// first cut reaches forward within an angle, the second all around. With a style radius of 4 and a
// skill bonus of 1, the first reaches 5.
void Swordplay::Prepare() {
    const float extraReach = weapon.player->GetSkills().GetSkill(SkillsType::SWORD_RADIUS_INCREASE);
    mSkill1 = {};
    mSkill1.Damage = ToInt(weapon.damage * MeleeAttackDamageFactor1);
    mSkill1.SetRadius(style.MeleeAttackRadius1 + extraReach);
    mSkill1.SetAngle(FRONT_HALF);
    mSkill2 = {};
    mSkill2.Damage = ToInt(weapon.damage * MeleeAttackDamageFactor2);
    mSkill2.SetHitRadius(MeleeHitRadius2 + extraReach);
}

void Swordplay::FindTrail(Object& model) {
    const bool capable =
        GameApp::GetInstance().GetUserState().mGraphicQuality.mCapbility == DeviceCaps::Capbility::High;
    // On lesser devices this stays null, and the trail methods then do nothing.
    mTrail = capable ? model.GetComponentInChildren<TrailRenderer>(Search::IncludeInactive) : nullptr;
    if (!capable) WeaponFx::SetShown(model.Find("W26_slash"), false);
}

void Swordplay::StartTrail() {
    RestartTrail();
    if (mTrail) mTrail->emit = true;
}

void Swordplay::RestartTrail() {
    if (mTrail) mTrail->Restart();
}

void Swordplay::StopTrail() {
    if (mTrail) mTrail->emit = false;
}

// More than a lookup: it rolls the dice and stores the clip and its kind. A call in the middle of
// a swing would make Step follow another clip.
std::string Swordplay::GetAttackAnim(bool enableFly, bool isMoving) {
    const std::string clip = std::string(enableFly ? AnimationString::Fly : AnimationString::Stand) + "_" + FAMILY +
                             "_" + (isMoving ? AnimationString::RunAttack : AnimationString::Attack);
    mLastAnimIsNormalAttack = Random::Value() >= SpecialSwordAttackChance;
    mCurrentAttackAnimation = clip + (mLastAnimIsNormalAttack ? "" : SPIN_ENDING);
    return mCurrentAttackAnimation;
}

void Swordplay::StartSwing(bool legsOnAllLayers) {
    const CarrierClips clips(*weapon.player, FAMILY);
    // Fills mCurrentAttackAnimation, which Strike plays below.
    GetAttackAnim(clips.flying, clips.moving);
    if (legsOnAllLayers && (clips.flying || clips.moving)) {
        clips.LoopOnAllLayers(clips.flying ? clips.FlightLegs() : clips.Stand(AnimationString::Run));
    }
    clips.Strike(mCurrentAttackAnimation, WrapMode::ClampForever);
}

void Swordplay::Recover() {
    Player& carrier = *weapon.player;
    const CarrierClips clips(carrier, FAMILY);
    if (clips.flying && clips.moving) {
        const std::string hoverSwing = clips.Fly(AnimationString::Attack);
        // Both forms of the swing are checked, because the last one may have been a spin.
        if (carrier.IsPlayingAnimation(hoverSwing) || carrier.IsPlayingAnimation(hoverSwing + SPIN_ENDING))
            carrier.ChangeToIdleState();
        else
            clips.Loop(clips.FlightLegs());
    }
    clips.Recover(mCurrentAttackAnimation);
}

void Swordplay::FinishWhenReleased() {
    Player& carrier = *weapon.player;
    if (carrier.inputController->inputInfo.fire) return;
    // If the weapon waits for its clip, letting go of the trigger ends the attack only once the
    // swing has played out; otherwise it ends at once.
    if (weapon.GetWaitForAttackAnimationStop() && !carrier.AnimationPlayed(mCurrentAttackAnimation, 1)) return;
    carrier.ChangeToIdleState();
    CarrierClips(carrier, FAMILY).Rest();
}

void Swordplay::Step() {
    const Player& carrier = *weapon.player;
    if (!carrier.IsPlayingAnimation(mCurrentAttackAnimation)) {
        StopTrail();
        return;
    }
    const float now = carrier.GetLegacyAnimationTime(mCurrentAttackAnimation);
    // A time that went back belongs to a new swing.
    const float before = now < mLastAttackAnimationTime ? 0 : mLastAttackAnimationTime;
    mLastAttackAnimationTime = now;
    // The window leaves out its start and includes its end, so each moment counts once at any
    // frame rate. A moment at 0.3 is passed by the step from 0.25 to 0.35, and not again by the
    // one from 0.35 to 0.45.
    const auto passed = [&](float moment) { return before < moment && moment <= now; };
    const auto sound = [&](const char* name) { WeaponFx::PlayAt(name, carrier.GetPosition()); };

    if (mLastAnimIsNormalAttack) {
        for (const float moment : MeleeAttackTriggerTime1) {
            if (passed(moment)) CheckHit(mSkill1, style.normalFactor);
        }
        for (size_t moment = 0; moment < MeleeAttackSoundTimeNormal.size(); ++moment) {
            if (passed(MeleeAttackSoundTimeNormal[moment])) sound(NORMAL_SOUNDS[moment]);
        }
        return;
    }
    for (size_t cut = 0; cut < MeleeAttackTriggerTime2.size(); ++cut) {
        if (!passed(MeleeAttackTriggerTime2[cut])) continue;
        CheckHit(mSkill2, style.spinFactors[cut]);
        if (style.spinCutsSound) sound(AudioName::SWORD_SWING);
        // One step makes at most one cut of a spin, even if a long frame passes two moments.
        break;
    }
    for (const float moment : MeleeAttackSoundTimeRotate) {
        if (passed(moment)) sound(AudioName::SWORD_ROTATE);
    }
}

// Turns the offset into the carrier's own axes, where z points ahead. Reaches depends on this.
Vector3 Swordplay::OffsetOf(const Vector3& position) const {
    return weapon.player->GetObject()->InverseTransformDirection(position - weapon.player->GetPosition());
}

bool Swordplay::Reaches(const Cut& cut, const Vector3& offset, float targetRadius) {
    // Measured to the target's edge: a target 5 away with a radius of 1 counts as 4.
    const float distance = offset.Length() - targetRadius;
    if (distance <= cut.HitRadius()) return true;
    // The angle counts from the sideways axis towards the front. At 45 degrees the offset x 1, z 2
    // passes with a ratio of 2 against 1, and x 2, z 1 fails with 0.5. Straight ahead x is 0, the
    // ratio is infinite and the target passes.
    return distance <= cut.Radius() && offset.z > 0 && std::abs(offset.z / offset.x) > std::tan(cut.AngleRad);
}

// The factor matters only to players and shields; enemies and destructibles take the damage stored
// in the cut.
void Swordplay::CheckHit(const Cut& cut, uint8_t factor) {
    HitEnemies(cut);
    HitDestructibles(cut);
    if (!Targets::Rules().IsVSMode()) return;
    HitPlayers(cut, factor);
    HitShields(cut, factor);
}

void Swordplay::HitEnemies(const Cut& cut) {
    for (const Ref<Enemy>& enemy : Targets::World()->GetEnemies()) {
        if (!enemy || !enemy->InPlayingState()) continue;
        if (!Reaches(cut, OffsetOf(enemy->GetPosition()), enemy->GetHitColliderRadius())) continue;
        DamageProperty record = weapon.CreateDamageProperty();
        // Replaces the weapon's plain damage with that of this kind of cut.
        record.damage = cut.Damage;
        record.hitpoint = enemy->GetPosition() + Vector3::UP;
        enemy->HitEnemy(*weapon.player, record);
        Targets::Local()->SetLastHitTarget(*enemy);
    }
}

void Swordplay::HitDestructibles(const Cut& cut) {
    for (const Ref<DestructibleObjectScript>& destructible : Targets::World()->GetDestructibleDic()) {
        if (!destructible) continue;
        const Vector3 position = destructible->Owner().Position();
        // Height is dropped and no radius is given, so the object's position itself must lie
        // within reach on the ground plane.
        if (!Reaches(cut, OffsetOf(position).Flat(), 0)) continue;
        destructible->OnHit(cut.Damage, true);
        WeaponFx::PlayAt(AudioName::SWORD_HIT, position);
    }
}

void Swordplay::HitPlayers(const Cut& cut, uint8_t factor) {
    Player& attacker = *weapon.player;
    for (const Ref<RemotePlayer>& victim : Targets::World()->GetRemotePlayers()) {
        if (victim->IsSameTeam(attacker) || !victim->InPlayingState()) continue;
        if (!Reaches(cut, OffsetOf(victim->GetPosition()), victim->GetHitColliderRadius())) continue;
        // Compares the victim's back with the direction to the attacker. An attacker straight
        // behind gives 0 degrees and counts; one at the side gives 90 and does not. A factor of 1
        // then becomes 3.
        const bool fromBehind =
            Angle(-victim->GetObject()->Forward(), attacker.GetPosition() - victim->GetPosition()) < BACK_ANGLE;
        DamageProperty record = weapon.CreateDamageProperty();
        record.damageFactor = fromBehind ? factor + BACK_FACTOR : factor;
        if (victim->IsInAnyShields(record)) continue;

        attacker.HitTargetShowCrossHit(false);
        // The hit is sent as a request; this method does not change the victim's health itself.
        Send(PlayerHitPlayerRequest(record, victim->channelID, 0));
        attacker.GetSkills().PlayerHitTheTargetByDamageType(record);
        Targets::Local()->SetLastHitTarget(*victim);
    }
}

void Swordplay::HitShields(const Cut& cut, uint8_t factor) {
    // A copy of the list, so the loop holds even if a hit changes the world's own shields.
    const std::vector<Ref<ShieldScript>> shields = Targets::World()->GetCurrentShields();
    for (const Ref<ShieldScript>& shield : shields) {
        if (!shield || !shield->shieldStarted || shield->ownedPlayer == weapon.player) continue;
        if (Targets::Rules().IsTeamMode() && shield->ownedPlayer && shield->ownedPlayer->Team == weapon.player->Team)
            continue;
        // Measures from one radius below the shield's position. With a radius of 2, a shield 5
        // ahead at the carrier's height has an offset about 5.39 long, which leaves 3.39 to its
        // edge.
        const Vector3 offset = OffsetOf(shield->Owner().Position()) + Vector3::DOWN * shield->shieldRadius;
        if (!Reaches(cut, offset, shield->shieldRadius)) continue;
        DamageProperty record = weapon.CreateDamageProperty();
        record.damageFactor = factor;
        shield->PlayerHitShield(record);
    }
}

}  // namespace zy
