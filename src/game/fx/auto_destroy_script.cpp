/*
 * Measures time from the last enabling and, once more than life seconds have passed, plays the
 * sound at the object's place and then destroys or deactivates the object.
 */
#include "game/fx/auto_destroy_script.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/fx/audio_manager.h"

namespace zy {

ZY_COMPONENT(AutoDestroyScript);

void AutoDestroyScript::Describe(Fields& f) {
    f("life", life);
    f("destroySound", destroySound);
    f("type", type);
}

// Restarts the count, so a reused pooled object gets its full life again.
void AutoDestroyScript::OnEnable() { createdTime = Time::Now(); }

void AutoDestroyScript::Update() {
    if (Time::Now() - createdTime <= life) return;
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundAt(destroySound, Owner().Position());
    if (type == AutoDestroyType::DESTROY) {
        Destroy(Owner());
    } else {
        Owner().SetActive(false);
    }
}

}  // namespace zy
