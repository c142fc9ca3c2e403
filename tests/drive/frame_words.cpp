// Keys for what lasts from scene to scene: the message box, the music and the sounds, the language.
#include <cmath>
#include <utility>

#include "base/enum_names.h"
#include "base/numbers.h"
#include "base/text.h"
#include "drive/script.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/scalar.h"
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

// What the scene's sound manager plays that the ears hear: muted, silenced or out of reach, a sound is not heard.
std::vector<Ref<AudioSource>> HeardNow() {
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    std::vector<Ref<AudioSource>> heard;
    if (!audio) return heard;
    for (const Ref<AudioSource>& source : audio->Owner().GetComponentsInChildren<AudioSource>()) {
        if (source->Loudness() > 0) heard.push_back(source);
    }
    return heard;
}

// The names of the clips heard now.
std::string Sounds() {
    if (!AudioManager::GetInstance()) return "none";
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : HeardNow()) names.push_back(source->Owner().Name());
    return Join(names, ", ");
}

// Each sound heard now as NAME:LOUDNESS@BEARING: how strongly, 0 to 1, and from where, in degrees clockwise from ahead
// of the ears (negative to their left), or "all" for one heard from everywhere.
std::string Earshot() {
    std::vector<std::string> heard;
    for (const Ref<AudioSource>& source : HeardNow()) {
        const Vector3 from = source->HeardFrom();
        const std::string bearing =
            from == Vector3::ZERO ? "all" : fmt::format("{:.0f}", std::atan2(from.x, from.z) * RAD_TO_DEG);
        heard.push_back(fmt::format("{}:{:.2f}@{}", Replace(source->Owner().Name(), "AudioSound::", ""),
                                    source->Loudness(), bearing));
    }
    return heard.empty() ? "none" : Join(heard, ", ");
}

// The clips that the sound manager let be heard since this key was last read, in the order they were first heard.
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

void ListenBeforeStep() {
    for (const Ref<AudioSource>& source : HeardNow()) {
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
ZY_SCRIPT_KEY("earshot", Earshot);
ZY_SCRIPT_KEY("language", Language);
ZY_SCRIPT_KEY("heard", HeardSince);
ZY_SCRIPT_STEP_HOOK(ListenBeforeStep);

}  // namespace zy
