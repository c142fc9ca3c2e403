// Keys for what lasts from scene to scene: the message box, the music and the sounds, the language.
#include <utility>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/text.h"
#include "drive/script.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/fx/audio_manager.h"
#include "game/fx/audio_name.h"

namespace zy {
namespace {

// The event id and text of the panel shown, or "none".
std::string Message() {
    const Ref<UIMsgBox> box = UIMsgBox::instance;
    const Ref<UIMsg> shown = box ? box->CurrentMessage() : nullptr;
    if (!shown) return "none";
    return std::to_string(shown->EventId) + ": " + Replace(shown->Text(), "\n", " ");
}

// The menu music: "none" without its object, else which of its parts play ("opening", "repeat") or "silent".
std::string MenuMusic() {
    const Ref<Object> music = Scene::Find(AudioName::MENU_MUSIC_NAME);
    if (!music) return "none";
    const std::vector<Ref<AudioSource>> parts = music->GetComponents<AudioSource>();
    std::vector<std::string> playing;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i]->IsPlaying() && !parts[i]->Mute) playing.push_back(i == 0 ? "opening" : "repeat");
    }
    return playing.empty() ? "silent" : Join(playing, ",");
}

// What the scene's sound manager is playing and can be heard: the names of its clips.
std::string Sounds() {
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (!audio) return "none";
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : audio->Owner().GetComponentsInChildren<AudioSource>()) {
        if (source->IsPlaying() && !source->Mute && source->Volume > 0) names.push_back(source->Owner().Name());
    }
    return Join(names, ", ");
}

// The clips that the sound manager let be heard since this key was last read, in the order they were first heard.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void ListenBeforeStep() {
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (!audio) return;
    for (const Ref<AudioSource>& source : audio->Owner().GetComponentsInChildren<AudioSource>()) {
        if (!source->IsPlaying() || source->Mute || source->Volume <= 0) continue;
        const std::string name = Replace(Replace(source->Owner().Name(), "AudioSound::", ""), "AudioMusic::", "");
        if (!Contains(Heard(), name)) Heard().push_back(name);
    }
}

std::string HeardSince() { return Join(std::exchange(Heard(), {}), ", "); }

std::string Language() { return EnumName(LocalizationManager::GetInstance().currentLanguage()); }

}  // namespace

ZY_SCRIPT_KEY("message", Message);
ZY_SCRIPT_KEY("music", MenuMusic);
ZY_SCRIPT_KEY("sounds", Sounds);
ZY_SCRIPT_KEY("language", Language);
ZY_SCRIPT_KEY("heard", HeardSince);
ZY_SCRIPT_STEP_HOOK(ListenBeforeStep);

}  // namespace zy
