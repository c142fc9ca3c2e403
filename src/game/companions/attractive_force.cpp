/*
 * Puts enemies near the component into the black hole state and, in versus mode, announces the
 * hole to the other players. Attract can be called on every update while the hole is open: it
 * catches whoever has come into range since, while the versus message goes out once for each time
 * the component is enabled.
 */
#include "game/companions/attractive_force.h"

#include "engine/core/object.h"
#include "game/companions/zy_void_parameter.h"
#include "game/enemies/enemy.h"
#include "game/enemies/enemy_state_id.h"
#include "game/frame/game_world.h"
#include "game/net/battle/enemy_requests.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/player.h"
#include "game/player/player_context.h"
#include "game/weapons/black_hole.h"

namespace zy {

using namespace PlayerContext;

ZY_COMPONENT(AttractiveForce);

void AttractiveForce::OnEnable() {
    mInstance = this;
    sent = false;
}

void AttractiveForce::OnDisable() {
    // A later hole may have taken the place, and must keep it.
    if (mInstance == this) mInstance = nullptr;
}

void AttractiveForce::Attract() {
    if (!owner || !owner->IsLocal()) return;
    const Vector3 centre = Owner().Position();
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        // Skipping enemies already held means that each capture sends one request in coop.
        if (!enemy->InPlayingState() || !enemy->CanBeImmobilised() || enemy->IsIn(Enemy::BLACK_HOLE_STATE())) continue;
        // Height is ignored, so the reach is a cylinder.
        if ((enemy->GetPosition() - centre).Flat().Length() > radius) continue;
        enemy->SetState(Enemy::BLACK_HOLE_STATE());
        if (CurrentMode().IsCoopMode()) {
            Send(EnemyStateRequest(enemy->EnemyID, enemy->GetID(EEnemyStateID::BLACKHOLE), enemy->GetPosition()));
        }
    }
    if (sent || !CurrentMode().IsVSMode()) return;
    sent = true;
    Send(BlackholeRequest({.x = centre.x,
                           .z = centre.z,
                           .radius = radius,
                           .speed = playerSpeed,
                           .BlackHoleDuringTime = ZyVoidParameter::EXPLODE_TIME,
                           .owner = owner}));
}

}  // namespace zy
