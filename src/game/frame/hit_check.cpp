/*
 * Decides whether an attack lands on a player and passes the damage on. Outside boss-versus-player
 * battles, each device tests its own local player and applies the hit directly. In those battles
 * hits are reported to the server instead: CheckHit and OnHit do so on the device of the boss,
 * OnPassiveHit on that of the victim. All three ask CanHit, which keeps a timer for each target,
 * so one attack can be checked repeatedly.
 */
#include "game/frame/hit_check.h"

#include "base/text.h"
#include "engine/core/object.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/net/battle/player_requests.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"

namespace zy {

namespace {

const GameMode& CurrentMode() { return GameApp::GetInstance().GetGameMode(); }

Ref<GameWorld> CurrentWorld() { return GameApp::GetInstance().GetGameWorld(); }

void HitLocalPlayer(DamageProperty hit, int index) {
    hit.EnemySkillType = static_cast<uint8_t>(index);
    CurrentWorld()->GetLocalPlayer()->OnHit(hit);
}

// The server works out the damage of a player boss from the index of his attack.
void ReportBossHit(Player& victim, DamageProperty hit, int index) {
    hit.weaponid = index;
    hit.mAttackerType = AttackerType::PLAYER_BOSS;
    // The index and attacker type are filled in first, because both the shield test and the
    // request receive this hit. A shielded victim is not reported.
    if (!victim.IsInAnyShields(hit)) Send(PlayerHitPlayerRequest(hit, victim.GetChannelID(), 0));
}

bool IsWithin(const Player& player, const Vector3& position, float radiusSqr) {
    // Compares squares to avoid a root, so callers pass 9 for a radius of 3. A player at exactly
    // that distance is not hit.
    return player.GetObject() && SqrDistance(player.GetPosition(), position) < radiusSqr;
}

}  // namespace

// After this, each target counts as new and can be hit at once.
void HitCheck::Clear() { mTargets.clear(); }

// Asking has an effect: a target met for the first time is recorded and may be hit at once, and
// later answers come from its own timer. Callers therefore ask last, after range, layer and role,
// so that a target ruled out by those is not recorded.
bool HitCheck::CanHit(Object& target) {
    for (Target& known : mTargets) {
        if (known.object == &target) return known.timer.Ready2();
    }
    mTargets.push_back({target, Timer(Interval)});
    return true;
}

void HitCheck::CheckHit(Ref<GameUnit> attacker, const Vector3& position, float radiusSqr, int index, int damage,
                        PlayerDamageType type) {
    const Ref<LocalPlayer> local = CurrentWorld()->GetLocalPlayer();
    if (!CurrentMode().IsBossVSPlayer()) {
        if (IsWithin(*local, position, radiusSqr) && CanHit(*local->GetObject()))
            HitLocalPlayer({attacker, damage, type}, index);
        return;
    }
    if (!local->IsBoss) return;
    for (const Ref<RemotePlayer>& player : CurrentWorld()->GetRemotePlayers()) {
        if (IsWithin(*player, position, radiusSqr) && CanHit(*player->GetObject()))
            ReportBossHit(*player, {attacker, damage, type}, index);
    }
}

bool HitCheck::OnHit(Ref<GameUnit> attacker, Object& target, int index, int damage, PlayerDamageType type,
                     float knockSpeed) {
    if (!CurrentMode().IsBossVSPlayer()) return OnPassiveHit(attacker, target, index, damage, type, knockSpeed);
    if (!CurrentWorld()->GetLocalPlayer()->IsBoss || target.Layer() != PhysicsLayer::REMOTE_PLAYER || !CanHit(target))
        return false;
    // A player's object is named after his channel.
    const Ref<RemotePlayer> victim = CurrentWorld()->GetRemotePlayerByUserID(ParseInt(target.Name()).value_or(-1));
    if (victim) ReportBossHit(*victim, {attacker, damage, type}, index);
    // The blow counts as landed even if the name leads to no remote player; a name that is not a
    // number is looked up as -1.
    return true;
}

bool HitCheck::OnPassiveHit(Ref<GameUnit> attacker, Object& target, int index, int damage, PlayerDamageType type,
                            float knockSpeed) {
    const Ref<LocalPlayer> local = CurrentWorld()->GetLocalPlayer();
    if (target.Layer() != PhysicsLayer::PLAYER || local->IsBoss || !CanHit(target)) return false;
    if (Player::IsFromFallenBoss({attacker, damage, type})) return true;  // lands, but neither hurts nor knocks
    if (CurrentMode().IsBossVSPlayer()) {
        ReportBossHit(*local, {attacker, damage, type}, index);
    } else {
        HitLocalPlayer({attacker, damage, type}, index);
    }
    // A speed of 0 or less means damage without a knock.
    if (knockSpeed > 0) Knock(*local, knockSpeed);
    return true;
}

void HitCheck::Knock(Player& player, float knockSpeed) const {
    // The angle lies between the player's view and the direction from the attack to him. If he
    // looks at the attack it is near 180, so a speed of 5 becomes -5; if he looks away it is near
    // 0 and stays 5. Without a transform the sign is kept.
    const bool facesBlow =
        mTransform && Angle(player.GetObject()->Forward().Flat(), player.GetPosition() - mTransform->Position()) > 90;
    const float speed = facesBlow ? -knockSpeed : knockSpeed;
    player.OnKnocked(speed);
    // Sends the signed speed, so that the others need not work out the direction again.
    if (CurrentMode().IsMultiPlayer()) Send(PlayerOnKnockedRequest(speed, player.GetChannelID()));
}

}  // namespace zy
