/*
 * Both components pass their sound to the shared AudioManager, if there is one: the first once,
 * after InTime has passed, the second as a loop straight from Start().
 */
#include "game/fx/play_sound_in.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/fx/audio_manager.h"

namespace zy {

ZY_COMPONENT(PlaySoundIn);
ZY_COMPONENT(FollowingSound);

void PlaySoundIn::Describe(Fields& f) {
    f("InTime", InTime);
    f("Sound", Sound);
}

void PlaySoundIn::Start() {
    Active = true;
    mStartTime = Time::Now();
}

void PlaySoundIn::Update() {
    if (!Active || Time::Now() - mStartTime <= InTime) return;
    // Cleared before the manager is looked up, so there is a single attempt even when no manager
    // exists.
    Active = false;
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySoundAt(Sound, Owner().Position());
}

void FollowingSound::Describe(Fields& f) {
    f("Sound", Sound);
    f("Range", Range);
}

void FollowingSound::Start() {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundLoop(Sound, Owner(), Owner(), Range);
}

}  // namespace zy
