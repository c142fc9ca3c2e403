/*
 * Plays the soldier's sounds and drives the two overlays under the main camera. The sound calls
 * fetch the audio manager afresh and do nothing without one. The overlay calls share FitOverlay,
 * which finds the quad by name and sizes it again at each use, so a changed screen shape is picked
 * up the next time an overlay is asked for.
 */
#include "game/player/player_context.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/fx/audio_manager.h"
#include "game/fx/screen_blood_script.h"

namespace zy::PlayerContext {
namespace {

constexpr float SCREEN_BLOOD_HEIGHT = 2.4f;
constexpr float DEATH_OVERLAY_HEIGHT = 3;

// A quad under the main camera, stretched to the screen's shape.
Ref<Object> FitOverlay(const char* name, float height) {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> overlay = camera ? camera->Owner().Find(name) : nullptr;
    // Width follows the screen's shape: at 1920 by 1080 a height of 2.4 gives a quad about 4.27
    // wide.
    if (overlay) overlay->SetLocalScale({Screen::Width() * height / Screen::Height(), height, 1});
    return overlay;
}

}  // namespace

void PlayUnplacedSound(const std::string& name) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySound(name);
}

void PlaySoundAt(const std::string& name, const Vector3& position) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySoundAt(name, position);
}

void PlayJingle(const std::string& name) {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) {
        audio->StopAllMusic();
        audio->PlaySound(name);
    }
}

void KeepMusicPlaying(const std::string& name) {
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    // The check lets callers repeat this as often as they like without starting a track that
    // already plays.
    if (audio && !audio->IsPlayingMusic(name)) audio->PlayMusic(name);
}

void ShowScreenBlood(int damage, const Ref<Object>& striker, const Ref<Object>& victim) {
    const Ref<Object> overlay = FitOverlay("Screen_Blood", SCREEN_BLOOD_HEIGHT);
    if (!overlay) return;
    if (const auto blood = overlay->GetComponent<ScreenBloodScript>()) {
        blood->NewBlood(static_cast<float>(damage), striker, victim);
    }
}

void SetDeathOverlay(bool shown) {
    const Ref<Object> overlay = FitOverlay("Screen_DeadBlood", DEATH_OVERLAY_HEIGHT);
    if (!overlay) return;
    if (const auto renderer = overlay->GetComponent<Renderer>()) renderer->SetEnabled(shown);
}

}  // namespace zy::PlayerContext
