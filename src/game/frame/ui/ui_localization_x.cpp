/*
 * Keeps the keys apart from the text last shown, so the label can be translated again whenever
 * Refresh runs.
 */
#include "game/frame/ui/ui_localization_x.h"

#include "base/text.h"
#include "engine/core/fields.h"
#include "game/frame/localization_manager.h"
#include "gui/label.h"

namespace zy {

ZY_COMPONENT(UILocalizationX);

// A copy must not take its translated text for keys.
void UILocalizationX::Describe(Fields& f) {
    f("Keys", mKeys);
    f("Shown", mShown);
}

void UILocalizationX::SetText(const std::string& keys) {
    mKeys = keys;
    // Takes the label's present text as already shown; otherwise Refresh would read it as new keys
    // and discard those just given.
    mShown = Owner().GetComponent<gui::Label>()->Text();
    Refresh();
}

void UILocalizationX::Refresh() {
    gui::Label& label = *Owner().GetComponent<gui::Label>();
    if (label.Text() != mShown) mKeys = label.Text();
    mShown.clear();
    for (const std::string& part : Split(mKeys, '@')) {
        // "#5 @KEY" shows "5 " followed by the translation of KEY. Empty parts are skipped, and a
        // literal cannot contain "@", since the split comes first.
        if (!part.empty()) mShown += part.starts_with('#') ? part.substr(1) : Localize(part);
    }
    label.SetText(mShown);
}

}  // namespace zy
