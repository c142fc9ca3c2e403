/*
 * Begin() creates one persistent, named music object, and that name is how later calls find it.
 * Until Stop() is called, each update applies the player's music options and keeps the repeating
 * part going. After Stop() each update only fades the sources, until the object is destroyed.
 */
#include "game/fx/menu_music_script.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/fx/audio_name.h"
#include "game/profile/user_state.h"

namespace zy {

ZY_COMPONENT(MenuMusicScript);

void MenuMusicScript::Begin(const std::string& templatePath) {
    if (Scene::Find(AudioName::MENU_MUSIC_NAME)) return;
    const Ref<Object> music = Instantiate(templatePath);
    if (!music) return;
    music->SetName(AudioName::MENU_MUSIC_NAME);
    music->MakePersistent();
    music->AddComponent<MenuMusicScript>();
}

// Destroyed immediately, so that a Begin() right after it does not find the old name and return
// early.
void MenuMusicScript::End() { DestroyNow(Scene::Find(AudioName::MENU_MUSIC_NAME)); }

void MenuMusicScript::Stop() {
    stop = true;
    // A second call restarts the count, and with it the wait for destruction.
    stopStartTime = Time::RealNow();
}

void MenuMusicScript::OnCreate() {
    mInstance = this;
    // Applies the options at creation, without waiting for the first update.
    FollowOptions();
}

void MenuMusicScript::Update() {
    if (stop) {
        Fade();
    } else {
        // Kept out of the fade, because it writes the full volume back each time.
        FollowOptions();
        RepeatWhenSilent();
    }
}

void MenuMusicScript::FollowOptions() {
    const UserState& profile = GameApp::GetInstance().GetUserState();
    for (const Ref<AudioSource>& source : Owner().GetComponents<AudioSource>()) {
        if (!profile.GetPlayMusic()) source->Stop();
        source->Volume = profile.GetMusicVolume();
    }
}

// The first source has the opening part and the second the repeating one.
void MenuMusicScript::RepeatWhenSilent() {
    if (!GameApp::GetInstance().GetUserState().GetPlayMusic()) return;
    const std::vector<Ref<AudioSource>> sources = Owner().GetComponents<AudioSource>();
    // Starts the second source when the opening part has ended, and again whenever it runs out
    // itself. It also brings the music back after the option was off, since both sources are
    // silent then.
    if (sources.size() > 1 && !sources[0]->IsPlaying() && !sources[1]->IsPlaying()) sources[1]->Play();
}

void MenuMusicScript::Fade() {
    const float elapsed = Time::RealNow() - stopStartTime;
    // Returning here keeps the factor below between 0 and 1: beyond stopIntermission it would turn
    // negative.
    if (elapsed > stopIntermission) {
        Destroy(Owner());
        return;
    }
    for (const Ref<AudioSource>& source : Owner().GetComponents<AudioSource>())
        source->Volume *= 1 - elapsed / stopIntermission;
}

}  // namespace zy
