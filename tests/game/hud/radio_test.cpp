// The radio's box as a call comes in.
#include <string>

#include "engine/core/object.h"
#include "game/hud/dialogs.h"
#include "game/hud/user_state_ui.h"
#include "game/ui2d/widgets/ui_word.h"
#include "gui/label.h"
#include "hud_fixture.h"

namespace zy {
namespace {

// The box opens from its middle out for a third of a second. The call's words were drawn as they were typed on
// meanwhile, and the first of them stood cut across by the opening's edge, their lower half under the top of the box
// ("It charges" as the Slasher's fight began): none are drawn while the box opens, and once it is open those typed so
// far are drawn whole at once, the rest typed on at the same pace as before.
TEST(RadioBox, ItsWordsAreDrawnOnceTheBoxIsOpen) {
    Battle battle;
    battle.Step(1);
    const Object& radio = HudPiece("FightDialog");
    const gui::Label& words = *radio.GetComponentInChildren<UIWord>()->m_DialogLabel;
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_RADIO_1_7_1");
    ASSERT_TRUE(battle.StepUntil([&] { return radio.ActiveInHierarchy(); }, 1));
    const Object& opening = *radio.FindDescendant("Lines");
    int openingFrames = 0;
    for (; opening.ActiveInHierarchy() && openingFrames < 60; ++openingFrames) {
        EXPECT_FALSE(Reads("It c")) << "drawn while the box opens, at frame " << openingFrames << ": " << words.Text();
        battle.Step(1 / 60.0f);
    }
    EXPECT_GE(openingFrames, 15) << "the box opens over a third of a second";
    EXPECT_LT(openingFrames, 60) << "and is open after it";
    EXPECT_TRUE(Reads("It charges and")) << "what was typed meanwhile, at once: " << words.Text();
    const size_t typed = words.Text().size();
    battle.Step(0.1f);
    EXPECT_GT(words.Text().size(), typed + 3) << "and typed on";
}

}  // namespace
}  // namespace zy
