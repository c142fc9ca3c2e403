/*
 * Builds small pages and checks what the widgets make of them in one of three ways: by the numbers
 * of a layout, by the pixels and draw counts of a captured frame, or by values read after the
 * engine has been stepped for a while. Display::LastFrame tells of the frame drawn last, so it is
 * read right after a capture or draw. Tweens and the typewriter run on with the time scale at
 * zero, unless a tween is marked for game time. The scale and the localizer are global, and tests
 * that replace them have to mind those that follow.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "drive/script.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/display.h"
#include "gui/drawing/sprite_library.h"
#include "gui/gui.h"
#include "gui/hooks.h"
#include "gui/inspection.h"
#include "gui/text/font.h"
#include "gui/text/text_layout.h"
#include "support/page.h"
#include "support/time_scale.h"

namespace zy::gui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The red of the picture at a point of a 960 by 640 page.
int RedAt(const Image& picture, int x, int y) { return picture.At(480 + x, 320 - y)[0]; }

TEST(Label, MarkupColoursAndOtherBracketsAreText) {
    // A tag is six hex digits or a single minus in brackets. The z's have the right length but are
    // no hex digits, and "[ff0" never closes, so both stay. In the last case both "[-]" go and the
    // bracket between them is left.
    const std::pair<const char*, const char*> cases[] = {{"[ff0000]a[-]b", "ab"},
                                                         {"[00ff00]open", "open"},
                                                         {"half [ff0", "half [ff0"},
                                                         {"[EMPTY] [zzzzzz]", "[EMPTY] [zzzzzz]"},
                                                         {"[-][[-]", "["}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);

    // Colours nest: the first [-] ends blue and returns to red, the second ends red and leaves d
    // without a colour.
    const TextLayout nested = TextLayout::Fit("[ff0000]a[0000ff]b[-]c[-]d", {.fontSize = 20});
    std::vector<uint32_t> colors;
    // 1 marks a character without a colour, and no tag in the text sets that value.
    for (const auto& character : nested.characters) colors.push_back(character.rgb.value_or(1));
    EXPECT_THAT(colors, ElementsAre(0xff0000, 0x0000ff, 0xff0000, 1));
}

TEST(Label, WrapsShrinksAndIsMeasuredAtOnce) {
    // Free has no limits and stays on one line. Tall has a width but height 0, so it wraps and
    // grows downwards. Boxed is limited both ways, so its text has to shrink.
    const Page page(R"(<UiText name="Free"/><UiText name="Tall" size="100 0"/><UiText name="Boxed" size="100 30"/>)");
    for (const char* text : {"Hold the outpost until dawn", "坚守前哨直到黎明到来为止"}) {
        for (const char* name : {"Free", "Tall", "Boxed"}) page.Get<Label>(name).SetText(text);
        // No frame is stepped after SetText, so the sizes must be right as soon as they are asked
        // for.
        EXPECT_GT(page.Get<Label>("Free").Width(), 200);
        EXPECT_EQ(page.Get<Label>("Free").Height(), 20);
        EXPECT_GE(page.Get<Label>("Tall").Height(), 70);

        const TextLayout& boxed = page.Get<Label>("Boxed").Layout();
        EXPECT_LE(boxed.width, 100);
        EXPECT_LE(boxed.height, 30);
        EXPECT_FALSE(boxed.cutOff);
    }
}

// A name written in katakana, too long for its row at its size, shrinks rather than break in the middle of a word; a
// sentence breaks before or after a katakana word, and Chinese anywhere.
TEST(Label, KeepsAKatakanaWordWholeWhereItCan) {
    const Page page(
        R"(<UiText name="Row" size="160 48" fontSize="18"/><UiText name="Tall" size="160 0" fontSize="18"/>)");
    // The middle dot lies inside this range of codes but separates words, so a break beside it is
    // allowed. The long vowel mark at the range's end belongs to its word.
    const auto isKatakana = [](char32_t code) { return code >= 0x30A1 && code <= 0x30FC && code != U'・'; };
    const auto expectWholeWords = [&](const char* name, const char* text) {
        page.Get<Label>(name).SetText(text);
        const TextLayout& layout = page.Get<Label>(name).Layout();
        EXPECT_FALSE(layout.cutOff) << name << " " << text;
        // Starts at the second line, because each check looks at the character before the line's
        // beginning. A break is wrong only if there is katakana on both sides of it.
        for (size_t line = 1; line < layout.lines.size(); ++line) {
            const size_t at = layout.lines[line].begin;
            EXPECT_FALSE(isKatakana(layout.characters[at - 1].code) && isKatakana(layout.characters[at].code))
                << name << " " << text << " broken at " << at;
        }
        return layout.lines.size();
    };
    for (const char* name : {"トルーパーアーマー", "レンジャーグリーブ", "レンジャーガントレット"})
        expectWholeWords("Row", name);
    const char* sentence = "アサルトライフルかマシンガンで敵を15体倒す";
    expectWholeWords("Row", sentence);
    EXPECT_GT(expectWholeWords("Tall", sentence), 1u) << "the sentence still wraps";
    // Sixteen characters of size 18 need about 288 units, and the row has 160.
    page.Get<Label>("Tall").SetText("坚守前哨直到黎明到来为止坚守前哨");
    EXPECT_GT(page.Get<Label>("Tall").Layout().lines.size(), 1u);
}

TEST(Label, AKeyFollowsTheLanguageUntilATextIsSet) {
    std::string language = "en";
    // The localizer reads the local language by reference, so it has to be replaced before this
    // test returns.
    const Localizer before = SetLocalizer([&](const std::string& key) { return key + "." + language; });
    const Page page(R"(<UiText key="go"/>)");
    auto& label = page.Get<Label>("Label");
    EXPECT_EQ(label.Text(), "go.en");
    language = "fr";
    LanguageChanged();
    EXPECT_EQ(label.Text(), "go.fr");
    // A text set by hand takes the place of the key, so the next change of language leaves it
    // alone.
    label.SetText("mine");
    LanguageChanged();
    EXPECT_EQ(label.Text(), "mine");
    SetLocalizer(before);
}

TEST(Sprite, EveryOneCanBeDrawn) {
    for (const std::string& name : SpriteLibrary::Names()) {
        const SpriteSource& sprite = *SpriteLibrary::Find(name);
        // Rounding up keeps at least one pixel on each side: a size of 1 halves to 0.5 and is
        // drawn as 1.
        const Image image = sprite.draw(CeilToInt(sprite.size.x / 2), CeilToInt(sprite.size.y / 2));
        EXPECT_FALSE(image.pixels.empty()) << name;
    }
}

TEST(Sprite, FillsClipsAndPanelAlphaShowInThePicture) {
    const Page page(R"(<UiImage sprite="white" color="#000" size="960 640"/>
        <UiImage name="Dial" pos="-300 0" sprite="white" size="200" fill="Radial" amount="0.75"/>
        <UiImage name="Bar" pos="0 200" sprite="white" size="200 40" amount="0.25" invert="true"/>
        <UiGroup pos="300 0" angle="90"><Panel alpha="0.5" clipRange="0 0 200 100" clipSoftness="40 0"/>
            <UiImage sprite="white" size="300"/></UiGroup>)");
    const Image picture = Display::Capture();
    // Three quarters of the dial are filled and the upper left one stays clear. That is where the
    // second point lies, while the first is in the lower left.
    EXPECT_EQ(RedAt(picture, -350, -50), 255);
    EXPECT_EQ(RedAt(picture, -350, 50), 0);
    // The bar spans -100 to 100. A quarter of it, inverted, fills from the right and covers 50 to
    // 100, so 60 is white and 40 is not.
    EXPECT_EQ(RedAt(picture, 60, 200), 255);
    EXPECT_EQ(RedAt(picture, 40, 200), 0);
    // White at half alpha over black gives 128.
    EXPECT_NEAR(RedAt(picture, 300, 0), 128, 3);
    // The turned clip reaches 100 units up and down, with its softness of 40 now running
    // vertically. At 80 the point is 20 from the edge, halfway through the fade, so half of 128 is
    // left.
    EXPECT_NEAR(RedAt(picture, 300, 80), 64, 4);
    // Turned, the clip is only 100 wide and ends 50 units to the right of 300.
    EXPECT_EQ(RedAt(picture, 360, 0), 0);

    auto& bar = page.Get<Sprite>("Bar");
    bar.SetFillAmount(INFINITE);
    EXPECT_EQ(bar.FillAmount(), 1);
    // The difference of two infinities is not a number. It fails every ordering comparison and
    // would pass through a plain clamp, so it needs a case of its own, which gives 0.
    bar.SetFillAmount(INFINITE - INFINITE);
    EXPECT_EQ(bar.FillAmount(), 0);
}

TEST(Sprite, AFullAtlasStartsAfreshWithoutABlankFrame) {
    const Page page(
        R"(<UiImage sprite="white" color="#000" size="960 640"/><UiImage name="Mark" sprite="disc"/><UiText pos="0 200"/>)");
    // Six rounds of 400 characters, none of them repeated, so that each round asks the atlas for
    // new glyphs.
    for (char32_t first = 0x4E00; first < 0x4E00 + 2400; first += 400) {
        std::u32string text;
        for (char32_t code = first; code < first + 400; code++) text += code;
        page.Get<Label>("Label").SetText(EncodeUtf8(text));
        // The white disc lies at the middle over black. It must be there in every capture, also in
        // the one for which the atlas was started afresh.
        EXPECT_EQ(RedAt(Display::Capture(), 0, 0), 255);
        EXPECT_LE(Display::LastFrame().draws, 2);
    }
}

TEST(Sprite, ASlicedOneLeavesOutAMiddleThatIsClear) {
    const Page page(R"(<UiImage sprite="white" size="960 640"/>
        <UiImage name="Frame" pos="-200 0" sprite="radar_frame" size="200"/>
        <UiImage name="Back" pos="200 0" sprite="radar_back" size="200"/>)");
    const Image picture = Display::Capture();
    // Two triangles a cell: all nine of the white below and of the back, the eight of the frame's rim.
    EXPECT_EQ(Display::LastFrame().triangles, 9 * 2 + 9 * 2 + 8 * 2);
    // The white ground shows unchanged through the frame's clear middle, while the back's middle
    // darkens it.
    EXPECT_EQ(RedAt(picture, -200, 0), 255);
    EXPECT_LT(RedAt(picture, 200, 0), 200);
    int rim = 0;  // the frame's thin cyan sides, across its middle row
    // Cyan lacks red, so a low value marks a rim pixel. Two are enough, one for each side.
    for (int x = -300; x < -100; x++) rim += RedAt(picture, x, 0) < 240;
    EXPECT_GE(rim, 2);
}

TEST(Skin, TheWholeGalleryCostsAFewDraws) {
    Script::Run("scene SkinGallery\nwait 0.2");
    Display::Draw();
    // Without this lower bound, a gallery that failed to appear would pass the limit on draws.
    EXPECT_GT(Display::LastFrame().triangles, 1000);
    EXPECT_LE(Display::LastFrame().draws, 3);
}

TEST(Grid, WrapsAndSkipsHiddenAndDoomedCells) {
    const Page page(R"(<Object name="Cells"><Grid cell="10 20" maxPerLine="2" sorted="true"/>
        <Repeat each="e d c b a"><Object name="${item}"/></Repeat></Object>)");
    page["a"].SetActive(false);
    // No frame passes between this and Reposition, so the grid itself must skip a cell that is
    // only marked to go.
    Destroy(page["b"]);
    page.Get<Grid>("Cells").Reposition();
    // The cells were made in the order e to a and are sorted by name. With a and b skipped, c and
    // d fill the first line of two and e begins the next, 20 lower.
    EXPECT_EQ(page["c"].LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(page["d"].LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(page["e"].LocalPosition(), Vector3(0, -20, 0));
}

TEST(Carousel, CellsFollowTheCurveBetweenTheMarkers) {
    const CarouselMarkers markers{{-4, -1, 0, 1, 4}};
    // The scale is 1 in the middle, 0.85 at the markers beside it and 0.7 at the outer ones. -2.5
    // is halfway between -4 and -1, hence 0.775. Beyond the outer markers it stays at 0.7.
    const std::pair<float, float> cases[] = {{-9, 0.7f}, {-2.5f, 0.775f}, {0, 1}, {0.5f, 0.925f}, {4, 0.7f}, {5, 0.7f}};
    for (const auto& [x, scale] : cases) EXPECT_FLOAT_EQ(markers.ValueAt(x, CarouselLook().scale), scale) << x;
}

TEST(Tween, RunsWhileEnabledEndsExactlyAndReportsBothWays) {
    const KeptTimeScale keptTime;
    Time::SetScale(0);
    const Page page(
        R"(<Object name="Box"><TweenPosition from="0.1 0" to="7.3 0" duration="0.5" delay="0.2" ease="Back" enabled="false"/></Object>)");
    auto& tween = page.Get<TweenPosition>("Box");
    int finishes = 0;
    tween.onFinished.Add(tween, [&] { finishes++; });

    tween.PlayForward();
    Engine::StepFor(0.45f);
    // After the delay of 0.2, a quarter of a second has run out of half a second. The tolerance
    // allows for about a frame either way.
    EXPECT_NEAR(tween.Factor(), 0.5f, 0.04f);
    Engine::StepFor(0.3f);
    // Compared exactly: the end must be the given value itself, without a rest from the easing or
    // from rounding.
    EXPECT_EQ(page["Box"].LocalPosition().x, 7.3f);
    EXPECT_FALSE(tween.Enabled());

    // Played forward again from its end, the tween has no way left to go but still reports that it
    // finished.
    tween.PlayForward();
    Engine::StepFor(0.3f);
    EXPECT_EQ(finishes, 2);
    tween.Toggle();
    // Delay and duration make 0.7, so the way back is over by then too.
    Engine::StepFor(0.8f);
    EXPECT_EQ(page["Box"].LocalPosition().x, 0.1f);
    EXPECT_EQ(tween.Direction(), -1);
    EXPECT_EQ(finishes, 3);
}

TEST(Tween, BeginReusesTheTweenAndGameTimeStandsStill) {
    const Page page(
        R"(<UiImage name="Box" color="#ffffff80"><TweenAlpha gameTime="true" style="Loop" enabled="false"/></UiImage>)");
    Time::SetScale(0);
    TweenAlpha::Begin(page["Box"], 0.2f, 0);
    Engine::StepFor(1);
    // The tween from the markup keeps to game time after Begin, so a second of real time at scale
    // zero leaves alpha at 0x80, about 0.5.
    EXPECT_NEAR(page.Get<Sprite>("Box").Alpha(), 0.5f, 0.01f);
    Time::SetScale(1);
    Engine::StepFor(0.3f);
    // Begin has also ended the looping: a loop of 0.2 would be in its second round after 0.3, not
    // resting at 0.
    EXPECT_EQ(page.Get<Sprite>("Box").Alpha(), 0);
    EXPECT_EQ(page["Box"].GetComponents<Tween>().size(), 1u);
}

TEST(Typewriter, RevealsInRealTimeAndThenShowsTheWholeText) {
    const KeptTimeScale keptTime;
    Time::SetScale(0);
    const Page page(R"(<UiText text="Ça va? 好"/>)");
    auto& label = page.Get<Label>("Label");
    Typewriter::Begin(label, 10);
    Engine::StepFor(0.25f);
    // Ten characters a second make 2 after 0.25 and 5 after 0.55. The text has eight characters,
    // though more bytes, so it is complete after 0.8.
    EXPECT_EQ(label.visibleCharacters, 2);
    Engine::StepFor(0.3f);
    EXPECT_EQ(label.visibleCharacters, 5);
    Engine::StepFor(0.5f);
    // -1 stands for the whole text, whatever its length.
    EXPECT_EQ(label.visibleCharacters, -1);
    EXPECT_FALSE(label.Owner().GetComponent<Typewriter>()->Enabled());

    Typewriter::Begin(label, 10);
    EXPECT_EQ(label.visibleCharacters, 0) << "a second run starts afresh";
}

TEST(Tween, ColourSizeAndTransformReachTheirEndsAndPassTheMiddle) {
    const KeptTimeScale keptTime;
    Time::SetScale(0);
    const Page page(R"(<UiImage name="Box" sprite="white" size="100 40" color="#000">
            <TweenColor from="#000" to="#fff" duration="1" enabled="false"/>
            <TweenWidth from="100" to="300" duration="1" enabled="false"/>
            <TweenHeight from="40" to="20" duration="1" enabled="false"/>
        </UiImage>
        <Object name="Mover" position="10 0 0"><TweenTransform to="../Goal" duration="1" enabled="false"/></Object>
        <Object name="Goal" position="110 0 0" rotation="0 0 90" scale="3"/>)");
    for (const Ref<Tween>& tween : page.Root().GetComponentsInChildren<Tween>()) tween->PlayForward();
    Engine::StepFor(0.5f);
    auto& box = page.Get<Sprite>("Box");
    // Halfway, each value is the mean of its ends: width 200 from 100 and 300, height 30 from 40
    // and 20, x 60 from 10 and 110.
    EXPECT_NEAR(box.color.r, 0.5f, 0.02f);
    EXPECT_NEAR(box.Width(), 200, 4);
    EXPECT_NEAR(box.Height(), 30, 1);
    const Object& mover = page["Mover"];
    EXPECT_NEAR(mover.LocalPosition().x, 60, 2);
    EXPECT_NEAR(mover.LocalScale().x, 2, 0.05f);
    EXPECT_NEAR(mover.LocalRotation().EulerAngles().z, 45, 1);

    Engine::StepFor(0.6f);
    EXPECT_EQ(box.color, Color::WHITE);
    EXPECT_EQ(box.Width(), 300);
    EXPECT_EQ(box.Height(), 20);
    EXPECT_LT(Distance(mover.LocalPosition(), page["Goal"].LocalPosition()), 0.1f);
    EXPECT_EQ(mover.LocalScale(), Vector3(3, 3, 3));

    // The markup gives only a goal, so the place to return to is the one the mover had when it
    // first started.
    page.Get<TweenTransform>("Mover").PlayReverse();
    Engine::StepFor(1.1f);
    EXPECT_LT(Distance(mover.LocalPosition(), Vector3(10, 0, 0)), 0.1f) << "back to where it began";
}

TEST(Font, BoldWordsInScriptsThatOnlyTheUniversalFaceHasAreDrawnHeavier) {
    const Font::Glyph& bold = Font::Find(FontFace::Bold, U'商');
    const Font::Glyph& regular = Font::Find(FontFace::Regular, U'商');
    EXPECT_EQ(bold.face, FontFace::Universal);
    EXPECT_TRUE(bold.emboldened);
    EXPECT_FALSE(regular.emboldened);
    EXPECT_GT(bold.advance, regular.advance);
    const auto ink = [](const Font::GlyphField& field) {
        // Values above 128 count as inside the letter's outline.
        return std::ranges::count_if(field.distances, [](uint8_t distance) { return distance > 128; });
    };
    // Requires over a tenth more ink, in whole numbers. Both glyphs come from shapes of the same
    // character, so the difference is the added weight.
    EXPECT_GT(ink(Font::Render(bold)), ink(Font::Render(regular)) * 11 / 10);
    EXPECT_FALSE(Font::Find(FontFace::Bold, U'A').emboldened) << "the bold face's own letters are left as they are";
}

TEST(Inspection, NamesEachKindOfFlaw) {
    const Page page(
        R"(<UiText pos="0 200" key="LOC_NOT_THERE"/><UiText pos="0 100" size="40 12" text="Much too long for this little box"/>
        <UiText pos="470 0" text="Over the edge"/><UiText pos="0 -100" text="Under"/><UiText pos="5 -100" text="Over"/>
        <UiImage sprite="no_such"/><UiButton name="Lost" pos="0 -900"/><UiText pos="0 -200" text="Fine"/>)");
    // The list must match in number and order. Under and Over lie 5 units apart and make one flaw
    // between them, the button at -900 is far below the view's edge at -320, and "Fine" adds
    // nothing.
    EXPECT_THAT(Inspection::Flaws(), ElementsAre(HasSubstr("raw key"), HasSubstr("cut off"), HasSubstr("runs off"),
                                                 HasSubstr("printed over"), HasSubstr("no_such"), HasSubstr("Lost")));
}

}  // namespace
}  // namespace zy::gui
