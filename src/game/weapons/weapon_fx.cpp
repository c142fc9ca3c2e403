/*
 * Gives weapons one place to show effects and play sounds. Show takes an instance from a pool,
 * while Attached keeps one instance of an effect under a model's point and hands it out again;
 * SetShown and Restart switch an effect off and on. The sound functions fetch the audio manager at
 * each call, so they work in a scene without one. No state is kept here between calls.
 */
#include "game/weapons/weapon_fx.h"

#include "engine/core/object.h"
#include "game/frame/effect_pool.h"
#include "game/fx/alpha_animation_script.h"
#include "game/fx/audio_manager.h"
#include "game/fx/auto_destroy_script.h"
#include "game/weapons/fire_line_script.h"
#include "game/weapons/projectile_script.h"

namespace zy::WeaponFx {

Ref<Object> Show(EffectPoolType pool, const Vector3& position, const Vector3& lookAt, const Quaternion& rotation) {
    const Ref<ObjectPool> objects = EffectPool::GetInstance()->GetEffectPool(pool);
    return objects ? objects->CreateObject(position, lookAt, rotation) : nullptr;
}

Ref<Object> Attached(Object& point, const std::string& resource) {
    // The copy is sought by the last part of its path: "fx/menu/Flame" becomes "Flame(Clone)". A
    // path without a slash is taken whole, since npos + 1 is 0. Reuse rests on Instantiate naming
    // its copies this way.
    if (Ref<Object> existing = point.Find(resource.substr(resource.rfind('/') + 1) + "(Clone)")) return existing;
    Ref<Object> effect = Instantiate(resource, point);
    if (effect) effect->SetLayerInSubtree(point.Layer());
    return effect;
}

void SetShown(Ref<Object> effect, bool shown) {
    if (effect) effect->SetActive(shown);
}

void Restart(Ref<Object> effect) {
    // Off first, because switching on an effect that is already on would not start it again.
    SetShown(effect, false);
    SetShown(effect, true);
}

void Flash(Ref<Object> model) {
    if (!model) return;
    if (const auto flash = model->GetComponent<AlphaAnimationScript>()) flash->StartAnimation();
}

void PreviewProjectile(EffectPoolType pool, const Vector3& from, const Quaternion& rotation, float scale,
                       const std::string& endSound) {
    constexpr float PREVIEW_SECONDS = 1;
    const Ref<FireLineScript> line = FireLineScript::Fire(pool, from, rotation * Vector3::FORWARD);
    if (!line) return;
    Object& projectile = line->Owner();
    projectile.SetLocalScale(Vector3::ONE * scale);
    projectile.GetComponent<ProjectileScript>()->SetEnabled(false);
    line->SetEnabled(true);

    // Life, type and sound are set before the script is enabled, so that it starts with the
    // preview's values.
    const auto release = projectile.GetComponent<AutoDestroyScript>();
    release->life = PREVIEW_SECONDS;
    release->type = AutoDestroyType::UNABLE;
    release->destroySound = endSound;
    release->SetEnabled(true);
}

void Play(const std::string& sound) {
    if (const auto audio = AudioManager::GetInstance()) audio->PlaySound(sound);
}

void PlayOnce(const std::string& sound) {
    if (const auto audio = AudioManager::GetInstance()) audio->PlaySoundSingle(sound);
}

void PlayAt(const std::string& sound, const Vector3& position) {
    if (const auto audio = AudioManager::GetInstance()) audio->PlaySoundAt(sound, position);
}

void PlayFor(const std::string& sound, Object& owner) {
    if (const auto audio = AudioManager::GetInstance()) audio->PlaySoundAt(sound, owner, owner.Position());
}

void LoopOn(const std::string& sound, Ref<Object> owner) {
    const auto audio = AudioManager::GetInstance();
    if (audio && owner) audio->PlaySoundSingleLoop(sound, owner, owner);
}

void Stop(const std::string& sound, Ref<Object> owner) {
    const auto audio = AudioManager::GetInstance();
    if (audio && owner) audio->StopSound(sound, owner);
}

}  // namespace zy::WeaponFx
