/*
 * Answers what a unit needs to know about the current battle, sets off the sniper explosion on it,
 * and plays sounds on its body. The four one-shot sound methods go through PlayAt and differ only
 * in the rolloff and in whether the sound is single. Looping sounds and stops go straight to the
 * audio manager and do nothing when there is none.
 */
#include "game/frame/game_unit.h"

#include "engine/core/object.h"
#include "game/frame/game_app.h"
#include "game/fx/audio_manager.h"
#include "game/net/lobby.h"
#include "game/player/player.h"
#include "game/profile/user_state.h"
#include "game/weapons/sniper.h"

namespace zy {

namespace {

constexpr float SOUND_RANGE = 50;

// Without an audio manager or a body it returns silently, so a one-shot sound may be asked for at
// any time. The same range goes with both rolloffs.
void PlayAt(Ref<Object> body, const std::string& name, Rolloff rolloff, bool single) {
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (!audio || !body) return;
    if (single) {
        audio->PlaySoundSingleAt(name, body, body->Position(), rolloff, SOUND_RANGE);
    } else {
        audio->PlaySoundAt(name, body, body->Position(), rolloff, SOUND_RANGE);
    }
}

}  // namespace

bool GameUnit::IsMasterPlayer() {
    // In a single-player mode the left side is already true, so the lobby is not asked; in the
    // others its flag decides.
    return GameApp::GetInstance().GetGameMode().IsSingle() || Lobby::GetInstance().IsMasterPlayer;
}

bool GameUnit::IsHardMode() {
    return GameApp::GetInstance().GetUserState().GetSelectedDifficultMode() == EDifficultMode::HEROIC;
}

void GameUnit::UpdateHitBySniper(Player& killer) {
    if (!entityObject) return;
    for (const Ref<Weapon>& weapon : killer.GetUserState().GetBattleWeapons()) {
        if (const Ref<UltraSniper> rifle = weapon.As<UltraSniper>()) {
            rifle->ExplodeAt(GetPosition() + Vector3::UP);
            // Stops at the first UltraSniper, so a killer who carries two still causes one
            // explosion.
            return;
        }
    }
}

void GameUnit::PlaySound(const std::string& name) { PlayAt(entityObject, name, Rolloff::Linear, false); }

void GameUnit::PlaySoundSingle(const std::string& name) { PlayAt(entityObject, name, Rolloff::Linear, true); }

void GameUnit::PlayLogarithmicSound(const std::string& name) {
    PlayAt(entityObject, name, Rolloff::Logarithmic, false);
}

void GameUnit::PlayLogarithmicSingleSound(const std::string& name) {
    PlayAt(entityObject, name, Rolloff::Logarithmic, true);
}

void GameUnit::PlaySoundLoop(const std::string& name) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundLoop(name, entityObject, entityObject);
}

void GameUnit::PlaySoundLoopSingle(const std::string& name) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundSingleLoop(name, entityObject, entityObject);
}

void GameUnit::StopSound(const std::string& name) {
    // The sound is found by its name and the unit's object, so the name must be the one it was
    // started with.
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->StopSound(name, entityObject);
}

}  // namespace zy
