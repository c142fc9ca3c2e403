/*
 * Checks the helpers around the newer widgets: screen scaling and rank tables, text typed out over
 * time, reading times, tween players and label decorations. The table and reading-time tests call
 * plain functions, while the others build a small page from markup, step the engine and read the
 * resulting objects. Screen size and time scale are global, so tests that change them hold a guard
 * object for their whole length.
 */
#include <gmock/gmock.h>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/mesh.h"
#include "game/frame/game_app.h"
#include "game/frame/global.h"
#include "game/profile/user_state.h"
#include "game/ui2d/ui_constant.h"
#include "game/ui2d/widgets/ui_tween_player.h"
#include "game/ui2d/widgets/ui_widget_set.h"
#include "game/ui2d/widgets/ui_word.h"
#include "game/weapons/weapon.h"
#include "gui/drawing/painter.h"
#include "gui/gui.h"
#include "gui/text/text_layout.h"
#include "support/page.h"
#include "support/screen_size.h"
#include "support/time_scale.h"

namespace zy {
namespace {

TEST(UIConstant, TheDesignScreenAdaptsByWidth) {
    const KeptScreenSize kept;
    // The factors are measured against 960 by 640, so 800 by 480 gives 800 / 960 and 480 / 640 =
    // 0.75. A width of 1136 still counts as 1.
    const std::tuple<int, int, Vector2> cases[] = {
        {1136, 640, {1, 1}}, {800, 480, {800 / 960.0f, 0.75f}}, {1920, 1280, {2, 2}}};
    for (const auto& [width, height, factors] : cases) {
        Screen::SetSize(width, height);
        UIConstant::InitScreenInfo();
        EXPECT_EQ(UIConstant::ScreenAdaptived, factors) << width;
    }
    // Relies on the last case of the loop, 1920 by 1280, still being in force, so that case has to
    // stay last.
    EXPECT_EQ(UIConstant::GetRectForScreenAdaptived({480, 320, 10, 20}), (Rect{960, 640, 20, 40}));
    // 963 / 2 = 481.5, and the fraction is dropped.
    EXPECT_EQ(UIConstant::GetReversePosForScreenAdaptived({963, 640}), (Vector2{481, 320}));
}

TEST(UIConstant, RankOffersEndAtBothSides) {
    // Ranks 0 and 11 are the outermost with a time, and their neighbours -1 and 12 give 0 instead
    // of failing. The times are one, four and twelve hours in seconds.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 3600}, {3, 3600}, {4, 14400}, {6, 43200}, {11, 43200}, {12, 0}};
    for (const auto& [rank, seconds] : cases) EXPECT_EQ(UIConstant::GetRankNeedTime(rank), seconds) << rank;
}

TEST(UIConstant, RankWeaponsGoByGunIdUpToTheLastGun) {
    GameApp::GetInstance().GetUserState().InitWeapons(std::vector<uint8_t>(Global::TOTAL_WEAPON_NUM));
    std::vector<int> guns;
    for (const auto& weapon : UIConstant::GetRankWeapon(4)) guns.push_back(weapon->GunID);
    // The order is checked as well as the content, so the guns must come by rising GunID.
    EXPECT_THAT(guns, testing::ElementsAre(13, 16, 21, 23, 28, 29, 30, 33));
}

TEST(UIConstant, StartUpFillsTheMessageTable) {
    GameApp::GetInstance().CreateGameAppScript();
    // Expects factors of 1, so it depends on earlier tests not leaving another screen size behind.
    EXPECT_EQ(UIConstant::ScreenAdaptived, Vector2::ONE);
    EXPECT_EQ(UIConstant::GetMessage(UIConstant::UI_TEXT_MESSAGE_PASSWORD_ERROR_JOINROOM), "Wrong password.");
}

TEST(UIWord, TypesACharacterAFrameWhilePausedAndThenCallsOnce) {
    const KeptTimeScale keptTime;
    // With time stopped, typing has to go by frames and the closing delay by unscaled time.
    Time::SetScale(0);
    const Page page(R"(<UiText><UIWord m_DialogLabel="." m_CallBackWhenDialogEnd="../Next" m_Function="Play"/></UiText>
        <Object name="Next"><UITweenPlayer/><TweenScale duration="100" enabled="false"/></Object>)");
    auto& word = page.Get<UIWord>("Label");
    auto& called = page.Get<gui::Tween>("Next");
    EXPECT_TRUE(word.IsDialogClose()) << "with no text it closes at once";
    // Closing without text may already have started the tween, so it is switched off to let the
    // later checks see only the call made after the real text.
    called.SetEnabled(false);

    word.SetText("Да!");
    Engine::Step();
    Engine::Step();
    // Two frames show two whole Cyrillic letters, although each takes two bytes in UTF-8.
    EXPECT_EQ(word.m_DialogLabel->Text(), "Да");
    word.TextEnd();
    EXPECT_EQ(word.m_DialogLabel->Text(), "Да!");
    // The call comes about two seconds after the text is complete: not yet at 1.9, but done by
    // 2.1. The tween lasts 100 seconds, so it is still enabled when looked at.
    Engine::StepFor(1.9f);
    EXPECT_FALSE(called.Enabled());
    Engine::StepFor(0.2f);
    EXPECT_TRUE(called.Enabled());
}

// Where the label draws each of its characters, in the order of the text.
std::vector<Vector3> DrawnCharacters(gui::Label& label) {
    Mesh mesh;
    gui::Painter painter(mesh, 1);
    painter.Paint({.widget = &label});
    std::vector<Vector3> corners;
    // Takes the first corner of each group of four vertices. This matches characters only if the
    // label draws one quad for each, so the label under test has its effect set to None.
    for (size_t quad = 0; quad + 3 < mesh.vertices.size(); quad += 4) corners.push_back(mesh.vertices[quad].position);
    return corners;
}

// The characters of a text that a reader sees, spaces aside. A colour tag that is only begun is none of them.
size_t Readable(std::string text) {
    // Cuts an unfinished tag, so "until [e4c" counts as "until ". The count is in bytes and
    // therefore right only for ASCII text.
    if (const size_t tag = text.rfind('['); tag != std::string::npos && text.find(']', tag) == std::string::npos) {
        text.resize(tag);
    }
    const std::string plain = gui::StripMarkup(text);
    return plain.size() - std::ranges::count(plain, ' ');
}

// A word that is being typed at the end of a line stands where the whole text puts it, on the next line if it goes
// there, and no character moves, nor changes its size, as the rest comes: in a box that wraps and grows, and in one
// whose font shrinks to hold the whole.
TEST(UIWord, EachCharacterIsTypedWhereTheWholeTextPutsIt) {
    const KeptTimeScale keptTime;
    Time::SetScale(0);
    const std::string text = "Hold the ramp until [e4ce00]the convoy[-] is through, then fall back to the gate.";
    for (const char* size : {"260 0", "260 60"}) {
        SCOPED_TRACE(size);
        const Page page(fmt::format(R"(<UiText size="{}" pivot="TopLeft" fontSize="21" effect="None">
            <UIWord m_DialogLabel="."/></UiText>)",
                                    size));
        auto& word = page.Get<UIWord>("Label");
        gui::Label& label = *word.m_DialogLabel;
        label.SetText(text);
        // Measured before the word takes over the label, as the reference for each typed stage.
        const std::vector<Vector3> whole = DrawnCharacters(label);
        ASSERT_EQ(whole.size(), Readable(text));
        // Guards the test itself: with fewer lines there would be too little wrapping to check.
        ASSERT_GE(label.Layout().lines.size(), 3u);

        word.SetText(text);
        std::string typed;
        for (int length = 1; word.IsPrintingText(); ++length) {
            Engine::Step();
            typed = label.Text();
            // One more character appears with each frame, and the characters of a colour tag take
            // their turn like the rest.
            EXPECT_EQ(typed, text.substr(0, length));
            const std::vector<Vector3> shown = DrawnCharacters(label);
            // Has to hold before the loop below, which uses the same index in both lists.
            ASSERT_EQ(shown.size(), Readable(typed)) << typed;
            for (size_t i = 0; i < shown.size(); ++i) ASSERT_EQ(shown[i], whole[i]) << typed << " moves its " << i;
        }
        EXPECT_EQ(typed, text);
        EXPECT_EQ(DrawnCharacters(label), whole);
    }
}

// The time to read a text: a Chinese character or a Korean syllable takes as long as two and a half letters, and a
// colour tag is not read.
TEST(SecondsToRead, CountsWhatAReaderReads) {
    // At 12 letters a second, 78 letters take 6.5 seconds, and so do 72 plus the 6 inside a colour
    // tag. Twelve wide characters count as 30 letters, or 2.5 seconds. The Korean line has 24
    // syllables and 11 spaces, and each space counts as one letter.
    const std::pair<std::string, float> cases[] = {
        {"Go.", 3 / 12.0f},
        {std::string(78, 'a'), 6.5f},
        {std::string(72, 'a') + "[e4ce00]bcdefg[-]", 6.5f},
        {"走进绿色光圈并停留片刻。", 2.5f},  // twelve wide characters
        {"녹색 원 안에 들어가 서 계세요 녹색 원 안에 들어가 서 계세요", (24 * 2.5f + 11) / 12},
    };
    for (const auto& [text, seconds] : cases) EXPECT_FLOAT_EQ(SecondsToRead(text, 12), seconds) << text;
}

TEST(UITweenPlayer, PlaysItsGroupAndWaitsForEveryTween) {
    const Page page(
        R"(<Object name="Player"><UITweenX tweenTarget="../Box" ifDisabledOnPlay="EnableThenPlay" disableWhenFinished="AfterForward"/></Object>
        <Object name="Box" active="false"><TweenScale duration="0.2" enabled="false"/><TweenPosition group="1" duration="1"/></Object>)");
    int finishes = 0;
    page.Get<UITweenX>("Player").PlayForward([&] { finishes++; });
    // The scale tween of 0.2 seconds is over by now, but the position tween, in another group,
    // lasts a full second, so the finish is still held back.
    Engine::StepFor(0.5f);
    EXPECT_TRUE(page["Box"].ActiveSelf());
    EXPECT_EQ(finishes, 0);
    Engine::StepFor(0.7f);
    // After 1.2 seconds both tweens are done, so the callback has run once and the box is hidden
    // again.
    EXPECT_FALSE(page["Box"].ActiveSelf());
    EXPECT_EQ(finishes, 1);
}

TEST(UITweenPlayer, APlayBeforeItsStartHidesItsOwnObjectWhenThereIsNothingToPlay) {
    const Page page(
        R"(<Object name="Box"><UITweenPlayer timeToPlay="OnEnable" disableWhenFinished="AfterForward"/></Object>)");
    // Playing on enable happens while the page is being built. With no tween to wait for, the play
    // ends at once and hides the player's own object, as no other target is named.
    EXPECT_FALSE(page["Box"].ActiveSelf());
}

TEST(UIWidgetSet, FadesHiddenWidgetsTooAndKeepsTheirColours) {
    const Page page(R"(<Object name="Set"><UIWidgetSet/><UiImage active="false" color="#f00"/></Object>)");
    page.Get<UIWidgetSet>("Set").SetAlpha(0.5f);
    // The image is inactive and must still take the new alpha, while its red stays as it was.
    EXPECT_EQ(page.Get<gui::Sprite>("Image").color, Color::RED.WithAlpha(0.5f));
}

TEST(LabelHelpers, ASpriteFramesItsLabelAndTheSecondFontGoesByLanguage) {
    const Page page(
        R"(<UiText pivot="Left" size="101 30"><ScaleSpriteByLabel/><UiImage/><SecondFontForSpecialLanguage Language="KOREAN"/></UiText>
        <UiText name="English"><SecondFontForSpecialLanguage Language="ENGLISH"/></UiText>)");
    // The sprite is 10 larger than the label on each side: 101 + 20 = 121 and 30 + 20 = 50.
    EXPECT_EQ(page.Get<gui::Sprite>("Image").LocalRect(), (Rect{-60.5f, -25, 121, 50}));
    // The label's middle is 50.5 from its left pivot, and the position is kept to the whole number
    // 50.
    EXPECT_EQ(page["Image"].LocalPosition().x, 50);
    // Only the label that names the language in use gets the second font, so the Korean one keeps
    // Regular.
    EXPECT_EQ(page.Get<gui::Label>("Label").font, gui::FontFace::Regular);
    EXPECT_EQ(page.Get<gui::Label>("English").font, gui::FontFace::Universal);
}

}  // namespace
}  // namespace zy
