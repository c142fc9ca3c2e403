/*
 * Turns the physics trigger callback into timed hits: the timer that Start sets running is asked
 * only after the tests of layer, world and player have passed, and the hit then goes to the player
 * as a record without an attacker.
 */
#include "game/frame/dangerous_area_script.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"

namespace zy {

ZY_COMPONENT(DangerousAreaScript);

void DangerousAreaScript::Describe(Fields& f) {
    f("Damage", Damage);
    f("DamageInterval", DamageInterval);
    f("DamageIsPercentage", DamageIsPercentage);
}

void DangerousAreaScript::Start() { mTimer.SetTimer(DamageInterval, true); }

void DangerousAreaScript::OnTriggerStay(Collider& other) {
    if (other.Owner().Layer() != PhysicsLayer::PLAYER) return;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> player = world ? world->GetLocalPlayer() : nullptr;
    if (!player || !player->InPlayingState() || player->CanFly() || !mTimer.Ready2()) return;
    // Multiplied before it is divided, and cut to a whole number: 250 maximum hit points at Damage
    // 5 give 1250 / 100, so 12.
    DamageProperty hit(nullptr, DamageIsPercentage ? player->MaxHp() * Damage / 100 : Damage);
    player->OnHit(hit);
}

}  // namespace zy
