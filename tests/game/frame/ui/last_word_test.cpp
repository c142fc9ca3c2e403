// How a wrapped text keeps its last word in company.
#include <gmock/gmock.h>

#include "base/text.h"
#include "game/frame/ui/last_word.h"
#include "gui/gui.h"
#include "gui/text/text_layout.h"
#include "support/page.h"

namespace zy {
namespace {

std::vector<std::string> LinesOf(const gui::Label& label) {
    const gui::TextLayout& layout = label.Layout();
    std::vector<std::string> lines;
    for (const gui::TextLayout::Line& line : layout.lines) {
        std::u32string codes;
        for (size_t at = line.begin; at < line.end; ++at) codes += layout.characters[at].code;
        lines.push_back(EncodeUtf8(codes));
    }
    return lines;
}

int WidthOf(const std::string& text) {
    return CeilToInt(gui::TextLayout::Fit(text, {.fontSize = 20, .lineSpacing = 1.25f}).width);
}

// Each text is wrapped at a width made for it: `line` is what that width holds on one line. The last line comes out
// as `last`, at a width between two thirds of the given one and the whole of it (`narrowed` says whether below it).
struct Case {
    const char* what;
    std::string text;
    std::string line;
    size_t lines;
    std::string last;
    bool narrowed;
};

TEST(LastWord, KeepsCompanyWhereANarrowerWidthGivesItAndElseLeavesTheLinesAlone) {
    const Page page(R"(<UiText name="Words" size="100 0" fontSize="20"/>)");
    gui::Label& label = page.Get<gui::Label>("Words");
    const Case cases[] = {
        {"fits on one line", "Hold the line.", "Hold the line. And more", 1, "Hold the line.", false},
        {"would leave one word", "Hold the line until the relay wakes up.", "Hold the line until the relay wakes", 2,
         "wakes up.", true},
        {"ends on two words already", "Hold the line until the relay is up.", "Hold the line until the relay", 2,
         "is up.", false},
        {"a word as long as a line", "Wake the Supercalifragilisticexpialidocious",
         "Supercalifragilisticexpialidocious", 2, "Supercalifragilisticexpialidocious", false},
        {"a line feed sets it apart", "Signal lost.\nRetry", "Signal lost. And more", 2, "Retry", false},
        {"Chinese, one character and its stop", "虫群不断涌向残骸。看看你能撑多久。", "虫群不断涌向残骸。看看你能撑多",
         2, "多久。", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int width = WidthOf(c.line) + 2;
        label.SetText(c.text);
        KeepTheLastWordInCompany(label, width);
        const std::vector<std::string> lines = LinesOf(label);
        ASSERT_EQ(lines.size(), c.lines);
        EXPECT_THAT(lines.back(), testing::EndsWith(c.last));
        if (c.narrowed) {
            EXPECT_LT(label.Width(), width);
            EXPECT_GE(label.Width(), width * 2 / 3);
        } else {
            EXPECT_EQ(label.Width(), width);
        }
        EXPECT_EQ(label.Layout().fontSize, 20);
        std::string joined = Join(lines, "");
        std::string plain = c.text;
        std::erase_if(plain, [](char code) { return code == ' ' || code == '\n'; });
        std::erase(joined, ' ');
        EXPECT_EQ(joined, plain) << "every letter is still there";
    }
}

// A text that no narrower width helps keeps the whole width, whatever an earlier text was given.
TEST(LastWord, StartsFromTheGivenWidthEachTime) {
    const Page page(R"(<UiText name="Words" size="100 0" fontSize="20"/>)");
    gui::Label& label = page.Get<gui::Label>("Words");
    const int width = WidthOf("Hold the line until the relay wakes") + 2;
    label.SetText("Hold the line until the relay wakes up.");
    KeepTheLastWordInCompany(label, width);
    ASSERT_LT(label.Width(), width);
    label.SetText("Go");
    KeepTheLastWordInCompany(label, width);
    EXPECT_EQ(label.Width(), width);
}

}  // namespace
}  // namespace zy
