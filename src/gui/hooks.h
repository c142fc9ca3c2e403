// What the widgets need from the game: its texts and its sounds.
#pragma once

#include <functional>
#include <string>

namespace zy::gui {

using Localizer = std::function<std::string(const std::string& key)>;

// Until one is set, a key's text is the key. Returns the one it replaces.
Localizer SetLocalizer(Localizer localizer);
// Every label with a key then asks for its text again.
void LanguageChanged();
std::string Localize(const std::string& key);
int LanguageVersion();

// Called after the handlers of a button's click have run.
void SetClickSound(std::function<void()> play);
void PlayClickSound();

}  // namespace zy::gui
