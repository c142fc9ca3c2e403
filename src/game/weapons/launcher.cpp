/*
 * Gives projectile weapons their common defaults, zoom and firing step. Fire plays the sound,
 * works out the direction, announces the shot and launches it.
 */
#include "game/weapons/launcher.h"

#include "engine/core/object.h"
#include "game/fx/audio_name.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/weapons/projectile_script.h"
#include "game/weapons/weapon_fx.h"

namespace zy {

Launcher::Launcher() {
    maxCapacity = UNLIMITED_ROUNDS;
    FireSoundName = AudioName::GUN_03_RPG;
    ExplodeSoundName = AudioName::GUN_03_RPG_BOOM;
}

void Launcher::IdleZoom(float deltaTime) { gameCamera->ZoomToRPG(deltaTime); }

void Launcher::AttackZoom(float deltaTime) { gameCamera->ZoomToRPG(deltaTime); }

Vector3 Launcher::ShotDirection() {
    Vector3 direction;
    GetWeaponRay(*GunFire, direction);
    return direction;
}

Ref<ProjectileScript> Launcher::Fire(EffectPoolType pool) {
    WeaponFx::Play(FireSoundName);
    // The direction is worked out once, so the announced shot and the one launched here follow the
    // same line.
    const Vector3 direction = ShotDirection();
    AnnounceProjectile(GunFire->Position(), direction);
    return Launch(pool, GunFire->Position(), direction);
}

}  // namespace zy
