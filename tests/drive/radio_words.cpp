// Whether the radio's box ever stands open over the battle with none of its words drawn in it.
#include <algorithm>
#include <string>
#include <fmt/core.h>

#include "drive/panel_strength.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "gui/gui.h"

namespace zy {
namespace {

// How far open the box is drawn, as a share of its plate's height; 1 once it clips nothing.
float OpenShare(const Object& opening) {
    const Ref<gui::Panel> panel = opening.GetComponent<gui::Panel>();
    const Ref<gui::Widget> plate = opening.Find("Plate") ? opening.Find("Plate")->GetComponent<gui::Widget>() : nullptr;
    if (!panel || !plate || !panel->Clips()) return 1;
    return std::min(1.0f, panel->clipRange.w / std::max(1.0f, static_cast<float>(plate->Height())));
}

struct Blank {
    int frames = 0;     // frames with the box open past half its height and no word drawn in it
    int whole = 0;      // of those, the frames with it drawn nearly whole, past 85 % of its height
    int shown = 0;      // frames with the box shown at all
    float spell = 0;    // the current such spell, in real seconds
    float longest = 0;  // the longest
    float at = -1;      // the game seconds into the battle at which the longest began
    float began = 0;
};
Blank gBlank;

void WatchRadio() {
    const Ref<Object> plate = HudPlate("FightDialog/Opening/Plate");
    if (!plate || !plate->ActiveInHierarchy()) {
        gBlank.spell = 0;
        return;
    }
    ++gBlank.shown;
    const Object& opening = *plate->Parent();
    const Ref<Object> wordsObject = opening.Find("Words");
    const Ref<gui::Label> words = wordsObject ? wordsObject->GetComponent<gui::Label>() : nullptr;
    const bool wordless =
        !words || words->Text().empty() || words->Alpha() * PanelsAlpha(*wordsObject) < 0.2f;
    if (OpenShare(opening) < 0.5f || !wordless) {
        gBlank.spell = 0;
        return;
    }
    ++gBlank.frames;
    if (OpenShare(opening) >= 0.85f) ++gBlank.whole;
    if (gBlank.spell == 0) gBlank.began = Time::SinceSceneLoad();
    gBlank.spell += Time::RealDelta();
    if (gBlank.spell > gBlank.longest) {
        gBlank.longest = gBlank.spell;
        gBlank.at = gBlank.began;
    }
}
ZY_SCRIPT_STEP_HOOK(WatchRadio);

// "frames N of S whole W longest L at T": of the run's frames with the radio's box shown (S), those in which it stood
// open past half its height with none of its words drawn, those of them open past 85 % of it, as good as whole round
// the portrait, the longest such spell in seconds and when it began, in seconds from its scene's start (-1 if none did).
std::string RadioBlank() {
    return fmt::format("frames {} of {} whole {} longest {:.2f} at {:.1f}", gBlank.frames, gBlank.shown, gBlank.whole,
                       gBlank.longest, gBlank.at);
}
ZY_SCRIPT_KEY("radioblank", RadioBlank);

}  // namespace
}  // namespace zy
