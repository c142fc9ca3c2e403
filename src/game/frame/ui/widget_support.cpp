// What the game does for the widget layer: its assets and its click sound.
#include "engine/assets/resources.h"
#include "engine/core/time.h"
#include "game/frame/ui/memory_manager.h"
#include "game/frame/ui/ui_atlas_manager.h"
#include "game/fx/audio_manager.h"
#include "gui/hooks.h"
#include "gui/sprite.h"

namespace zy {
namespace {

// Most handlers play a sound of their own choice. A button whose handler was silent gets the usual one.
void PlayDefaultClick() {
    const Ref<AudioManager> audio = AudioManager::GetInstance();
    if (audio && audio->LastSoundFrame() != Time::FrameCount()) audio->PlaySound(AudioName::MENU_BOTTON_SELECT);
}

[[maybe_unused]] const bool hooked = (gui::SetClickSound(PlayDefaultClick), true);

}  // namespace

void UIAtlasManager::UpdateMatInGame() { gui::LanguageChanged(); }

void UIAtlasManager::UpdateMatOutOfGame() {
    gui::LanguageChanged();
    Resources::UnloadUnused();
}

void MemoryManager::FreeWidgetAssets(Ref<Object> object) {
    if (!object) return;
    for (const auto& widget : object->GetComponentsInChildren<gui::TextureWidget>(Search::IncludeInactive))
        widget->texture.reset();
}

void MemoryManager::FreeWidget(Ref<Object> object) {
    FreeWidgetAssets(object);
    Destroy(object);
}

}  // namespace zy
