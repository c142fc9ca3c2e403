#include "gui/hooks.h"

#include <utility>

namespace zy::gui {
namespace {

struct Hooks {
    Localizer localizer;
    std::function<void()> clickSound;
    int languageVersion = 0;
};

Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

Localizer SetLocalizer(Localizer localizer) {
    Localizer before = std::exchange(TheHooks().localizer, std::move(localizer));
    LanguageChanged();
    return before;
}

void LanguageChanged() { TheHooks().languageVersion++; }

std::string Localize(const std::string& key) {
    // A copy: the localizer's first call may well set up the game's texts, and itself again with them.
    const auto localizer = TheHooks().localizer;
    return localizer ? localizer(key) : key;
}

int LanguageVersion() { return TheHooks().languageVersion; }

void SetClickSound(std::function<void()> play) { TheHooks().clickSound = std::move(play); }

void PlayClickSound() {
    if (TheHooks().clickSound) TheHooks().clickSound();
}

}  // namespace zy::gui
