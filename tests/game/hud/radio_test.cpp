// The radio's box as a call comes in.
#include <string>

#include "engine/core/object.h"
#include "game/frame/localization_manager.h"
#include "game/hud/dialogs.h"
#include "game/hud/user_state_ui.h"
#include "game/ui2d/widgets/ui_word.h"
#include "gui/label.h"
#include "gui/panel.h"
#include "hud_fixture.h"

namespace zy {
namespace {

// The box opens from its middle out for a third of a second. The call's words were drawn as they were typed on
// meanwhile, and the first of them stood cut across by the opening's edge, their lower half under the top of the box
// ("It charges" as the Slasher's fight began): none are drawn while the opening's edge cuts across their lines, and once
// it no longer does those typed so far are drawn whole at once, the rest typed on at the same pace as before.
TEST(RadioBox, ItsWordsAreDrawnOnceTheBoxIsOpen) {
    Battle battle;
    battle.Step(1);
    const Object& radio = HudPiece("FightDialog");
    const gui::Label& words = *radio.GetComponentInChildren<UIWord>()->m_DialogLabel;
    const gui::Panel& opening = *radio.FindDescendant("Opening")->GetComponent<gui::Panel>();
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_RADIO_1_7_1");
    ASSERT_TRUE(battle.StepUntil([&] { return radio.ActiveInHierarchy(); }, 1));
    int openingFrames = 0;
    for (; opening.Clips() && opening.clipRange.w < words.TextRect().height && openingFrames < 60; ++openingFrames) {
        EXPECT_FALSE(Reads("It c")) << "drawn while the box opens, at frame " << openingFrames << ": " << words.Text();
        battle.Step(1 / 60.0f);
    }
    EXPECT_GE(openingFrames, 14) << "the box opens over a third of a second";
    EXPECT_LT(openingFrames, 60) << "and is open after it";
    EXPECT_TRUE(Reads("It charges and")) << "what was typed meanwhile, at once: " << words.Text();
    const size_t typed = words.Text().size();
    battle.Step(0.1f);
    EXPECT_GT(words.Text().size(), typed + 3) << "and typed on";
}

// Played by hand, the box stood open round its portrait with no words in it for a frame or two as a call came in:
// its plate is drawn whole once the opening's clip is as tall as the plate, and the words came only as the opening
// ended, a frame after the clip had grown past its full height. At 60 frames a second and at a slow machine's 22, no
// frame that draws the plate whole draws it without words.
TEST(RadioBox, NoFrameDrawsTheWholeBoxWithoutItsWords) {
    for (const float frame : {1 / 60.0f, 1 / 22.0f}) {
        Battle battle;
        battle.Step(1);
        const Object& radio = HudPiece("FightDialog");
        const gui::Panel& opening = *radio.FindDescendant("Opening")->GetComponent<gui::Panel>();
        const int plate = radio.FindDescendant("Plate")->GetComponent<gui::Widget>()->Height();
        UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_RADIO_1_7_1");
        ASSERT_TRUE(battle.StepUntil([&] { return radio.ActiveInHierarchy(); }, 1));
        int whole = 0, empty = 0;
        for (int i = 0; i < 40; ++i, battle.Step(frame)) {
            if (opening.Clips() && opening.clipRange.w < plate) continue;
            ++whole;
            if (!Reads("It")) ++empty;
        }
        EXPECT_GT(whole, 20) << "at " << 1 / frame << " frames a second";
        EXPECT_EQ(empty, 0) << "frames of the whole box without words at " << 1 / frame << " frames a second";
    }
}

// Played by hand on 2-2, the box stood open round the whole portrait with no words in it as "Next post: the rise under
// the orange beam" came in: the words waited for the opening to uncover the whole of their label's box, which is
// nearly as tall as the plate, where the two lines typed in its middle were uncovered long before. A short call is
// drawn by the frame that opens the box half way, and no call leaves the whole portrait standing without its words,
// at 60 frames a second and at a slow machine's 22.
TEST(RadioBox, TheWordsComeBeforeTheBoxStandsOpenRoundThePortraitAlone) {
    struct Call {
        const char* key;
        const char* begins;
        bool shortCall;  // its lines take no more than half the plate's height
    };
    for (const Call call : {Call{"LOC_RADIO_2_5_3", "Two", true}, Call{"LOC_RADIO_2_7_2", "A red", false}}) {
        for (const float frame : {1 / 60.0f, 1 / 22.0f}) {
            Battle battle;
            battle.Step(1);
            const Object& radio = HudPiece("FightDialog");
            const gui::Panel& opening = *radio.FindDescendant("Opening")->GetComponent<gui::Panel>();
            const float plate = radio.FindDescendant("Plate")->GetComponent<gui::Widget>()->Height();
            const float portrait = radio.FindDescendant("Portrait")->GetComponent<gui::Widget>()->Height();
            const gui::Label& words = *radio.GetComponentInChildren<UIWord>()->m_DialogLabel;
            UserStateUI::GetInstance().FightDialogManager().PushMissionDialog(call.key);
            ASSERT_TRUE(battle.StepUntil([&] { return radio.ActiveInHierarchy(); }, 1));
            EXPECT_EQ(words.TextRect().height <= plate / 2, call.shortCall) << call.key << " is laid out otherwise";
            int halfOpenBare = 0, portraitBare = 0, open = 0;
            for (int i = 0; i < 40; ++i, battle.Step(frame)) {
                const float shown = opening.Clips() ? opening.clipRange.w : plate;
                const bool bare = !Reads(call.begins);
                if (shown >= plate) ++open;
                if (shown >= plate / 2 && bare && call.shortCall) ++halfOpenBare;
                if (shown >= portrait && bare) ++portraitBare;
            }
            const std::string where = std::string(call.key) + " at " + std::to_string(1 / frame) + " frames a second";
            EXPECT_GT(open, 10) << where;
            EXPECT_EQ(halfOpenBare, 0) << "frames of a box half open or more without its short call, " << where;
            EXPECT_EQ(portraitBare, 0) << "frames of the whole portrait without words, " << where;
        }
    }
}

// Played by hand, the calls came with a portrait and no name, and the result page's story named the faces: a new
// player took the radio's for another speaker's and did not know who was talking. Every call comes with the same
// portrait, hers, and now with her name on it, as the story names her, in each language; no name is drawn while no call is.
TEST(RadioBox, ACallNamesWhoSpeaks) {
    for (const EUserLanguage language : {EUserLanguage::ENGLISH, EUserLanguage::GERMAN, EUserLanguage::JAPANESE}) {
        LocalizationManager::GetInstance().SetCurrentLanguage(language);
        const std::string name = Localize("LOC_CAST_OPERATOR");
        Battle battle;
        battle.Step(1);
        EXPECT_FALSE(Reads(name)) << "before any call, in " << EnumName(language);
        UserStateUI::GetInstance().FightDialogManager().PushMissionDialog("LOC_RADIO_2_3_1");
        battle.Step(1);
        EXPECT_TRUE(HudPiece("FightDialog").ActiveInHierarchy()) << EnumName(language);
        EXPECT_TRUE(Reads(name)) << "the caller's name, in " << EnumName(language);
    }
    LocalizationManager::GetInstance().SetCurrentLanguage(EUserLanguage::ENGLISH);
}

}  // namespace
}  // namespace zy
