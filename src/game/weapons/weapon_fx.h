#pragma once

#include <string>

#include "base/ref.h"
#include "engine/math/quaternion.h"
#include "game/frame/effect_pool_type.h"

namespace zy {

class Object;

// The sights and sounds that weapons share. Each of these does nothing when its object, its pool or the scene's
// sound manager is missing.
namespace WeaponFx {

Ref<Object> Show(EffectPoolType pool, const Vector3& position, const Vector3& lookAt = {},
                 const Quaternion& rotation = {});
// The instance of an effect under a point of a model, made on first demand: menus prepare one model many times.
Ref<Object> Attached(Object& point, const std::string& resource);
void SetShown(Ref<Object> effect, bool shown);
void Restart(Ref<Object> effect);
// Starts the colour flash of a model that has one.
void Flash(Ref<Object> model);

// Shows a projectile in the menus: it flies as a tracer, touches nothing and ends with the sound.
void PreviewProjectile(EffectPoolType pool, const Vector3& from, const Quaternion& rotation, float scale,
                       const std::string& endSound);

void Play(const std::string& sound);
void PlayOnce(const std::string& sound);  // unless it is playing already
void PlayAt(const std::string& sound, const Vector3& position);
// The owner can stop these two again.
void PlayFor(const std::string& sound, Object& owner);
void LoopOn(const std::string& sound, Ref<Object> owner);
void Stop(const std::string& sound, Ref<Object> owner);

}  // namespace WeaponFx

}  // namespace zy
