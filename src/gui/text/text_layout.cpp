/*
 * Breaks a text into lines and picks the font size at which they fit a box. Fit shapes the text
 * once into characters with glyphs, then lets a LineBreaker lay them out again at each smaller
 * size until the words stay whole and the lines have room. Markup is read by ForEachRun, which
 * shaping, counting and stripping share, so that they agree on what is a tag and what is text.
 */
#include "gui/text/text_layout.h"

#include "base/text.h"

#include <algorithm>
#include <charconv>

namespace zy::gui {
namespace {

using Characters = std::vector<TextLayout::Character>;

constexpr std::string_view END_COLOR = "[-]";
constexpr size_t COLOR_TAG_LENGTH = 8;  // [rrggbb]
// Widths are sums of floats, so a text that fits its box exactly may come out a hair too large.
constexpr float ROUNDING_SLACK = 0.01f;

std::optional<uint32_t> ReadColorTag(std::string_view text) {
    if (text.size() < COLOR_TAG_LENGTH || text[0] != '[' || text[COLOR_TAG_LENGTH - 1] != ']') return {};
    const char* end = text.data() + COLOR_TAG_LENGTH - 1;
    uint32_t rgb = 0;
    // Parsing must stop exactly at the closing bracket, so all six characters have to be hex
    // digits: [ff8000] is a tag, [ff80zz] is plain text.
    if (std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) return {};
    return rgb;
}

// Calls back with each stretch of plain text and its colour. Colours nest.
template <class Visit>
void ForEachRun(std::string_view text, Visit visit) {
    std::vector<uint32_t> colors;
    while (!text.empty()) {
        if (const std::optional<uint32_t> rgb = ReadColorTag(text)) {
            colors.push_back(*rgb);
            text.remove_prefix(COLOR_TAG_LENGTH);
        } else if (text.starts_with(END_COLOR)) {
            // An end tag with no colour open is swallowed and changes nothing.
            if (!colors.empty()) colors.pop_back();
            text.remove_prefix(END_COLOR.size());
        } else {
            // The search starts at 1 because a bracket at 0 has already proved to be no tag. It is
            // passed on as text, and the loop still moves forward: "a[x]" gives "a" and then
            // "[x]".
            const std::string_view run = text.substr(0, text.find('[', 1));
            visit(run, colors.empty() ? std::nullopt : std::optional(colors.back()));
            text.remove_prefix(run.size());
        }
    }
}

Characters Shape(std::string_view text, const TextBox& box) {
    Characters characters;
    const auto append = [&](std::string_view run, std::optional<uint32_t> rgb) {
        for (const char32_t code : DecodeUtf8(run)) {
            // Control characters take the glyph of a space but keep their code, so the line
            // breaker still sees a newline. CharactersIn drops the same carriage returns, and its
            // counts match these indexes only while both do.
            if (code != U'\r') characters.push_back({code, &Font::Find(box.face, std::max(code, U' ')), rgb});
        }
    };
    if (box.markup) {
        ForEachRun(text, append);
    } else {
        append(text, std::nullopt);
    }
    return characters;
}

// Chinese and Japanese are written without spaces, and may break between any two characters.
bool IsIdeographic(char32_t code) { return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF); }

// Katakana spells words, borrowed ones and names above all, which read badly split in two: "トルーパーアーマー" broken
// as "トルーパーアー" over "マー". A run of it is kept whole as a word is, and the label shrinks for it first. The
// middle dot between two such words is a place to break.
bool IsKatakana(char32_t code) {
    // The full-width middle dot lies inside the first range and must be taken out by hand; the
    // half-width one, U+FF65, is just below the second.
    return (code >= 0x30A0 && code <= 0x30FF && code != U'・') || (code >= 0xFF66 && code <= 0xFF9F);
}

// Lays out the characters at the layout's present font size, replacing the lines of an earlier
// try. It serves for one Run, as the mark for a split word is not cleared.
class LineBreaker {
public:
    LineBreaker(TextLayout& layout, const TextBox& box) : mLayout(layout), mText(layout.characters), mBox(box) {}

    // False when a word had to be split.
    bool Run() {
        mLayout.lines.clear();
        // Each line takes at least one character, so this ends. An empty text has no lines, and a
        // newline at the very end adds none.
        for (size_t begin = 0; begin < mText.size();) begin = AddLineFrom(begin);
        return !mSplitWord;
    }

private:
    float Advance(size_t index) const { return mText[index].glyph->advance * mLayout.fontSize; }

    // Returns where the next line begins.
    size_t AddLineFrom(size_t begin) {
        // While this equals begin, the line has no place to break yet.
        size_t lastBreak = begin;
        float width = 0;
        for (size_t i = begin; i < mText.size(); i++) {
            const char32_t code = mText[i].code;
            // The newline belongs to no line: the next one begins after it.
            if (code == U'\n') return AddLine(begin, i) + 1;
            if (i > begin && MayBreakBetween(mText[i - 1].code, code)) lastBreak = i;
            width += Advance(i);
            // A space may hang over the edge, and a first character stays however wide it is. With
            // advances of 10 and a width of 30, "ab cd" overflows at "c", and the line ends at the
            // break before it.
            if (mBox.width > 0 && width > mBox.width + ROUNDING_SLACK && code != U' ' && i > begin) {
                mSplitWord |= lastBreak == begin;
                return AddLine(begin, lastBreak == begin ? i : lastBreak);
            }
        }
        return AddLine(begin, mText.size());
    }

    size_t AddLine(size_t begin, size_t end) {
        TextLayout::Line line{begin, end, 0};
        // Spaces before a break are left out of the line and its width, but the last line keeps
        // its own. The untrimmed end is returned, so the next line does not begin with them.
        const bool isLast = end == mText.size();
        while (!isLast && line.end > begin && mText[line.end - 1].code == U' ') line.end--;
        for (size_t i = begin; i < line.end; i++) line.width += Advance(i);
        mLayout.lines.push_back(line);
        return end;
    }

    TextLayout& mLayout;
    const Characters& mText;
    const TextBox& mBox;
    bool mSplitWord = false;
};

float HeightOf(size_t lines, float fontSize, const TextBox& box) {
    // Three lines at size 20 with a spacing of 1.5 are 20 * (1 + 2 * 1.5) = 80 high. Zero is
    // answered first because lines - 1 would wrap around.
    return lines == 0 ? 0 : fontSize * (1 + static_cast<float>(lines - 1) * box.lineSpacing);
}

bool HasRoom(const TextLayout& layout, const TextBox& box) {
    if (box.maxLines > 0 && layout.lines.size() > static_cast<size_t>(box.maxLines)) return false;
    return box.height <= 0 || HeightOf(layout.lines.size(), layout.fontSize, box) <= box.height + ROUNDING_SLACK;
}

}  // namespace

TextLayout TextLayout::Fit(std::string_view text, const TextBox& box) {
    TextLayout layout;
    layout.characters = Shape(text, box);

    // With neither limit, lines may go on downwards for ever, so a smaller font is not tried, even
    // for a split word.
    const bool mayShrink = box.height > 0 || box.maxLines > 0;
    // Glyph advances are in ems, so the characters need no new shaping for another size.
    for (layout.fontSize = box.fontSize;; layout.fontSize--) {
        const bool wordsAreWhole = LineBreaker(layout, box).Run();
        if ((wordsAreWhole && HasRoom(layout, box)) || !mayShrink || layout.fontSize <= SMALLEST_FONT) break;
    }
    // One line stays even if it is too high by itself. The characters of dropped lines remain in
    // the layout.
    while (layout.lines.size() > 1 && !HasRoom(layout, box)) {
        layout.lines.pop_back();
        layout.cutOff = true;
    }

    for (const Line& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.height = HeightOf(layout.lines.size(), layout.fontSize, box);
    return layout;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // The space is here so that a run of spaces stays with the word before it: "a  b" may break
    // only before "b".
    constexpr std::u32string_view NEVER_FIRST = U" ,.!?:;)%、。，．！？：；）」』】》ー…っゃゅょッャュョ";
    constexpr std::u32string_view NEVER_LAST = U"(（「『【《";
    if (NEVER_FIRST.find(after) != NEVER_FIRST.npos || NEVER_LAST.find(before) != NEVER_LAST.npos) return false;
    // This must come before the last test, which would allow a break, since both katakana ranges
    // lie within the ideographic ones.
    if (IsKatakana(before) && IsKatakana(after)) return false;
    return before == U' ' || before == U'-' || IsIdeographic(before) || IsIdeographic(after);
}

size_t CharactersIn(std::string_view text, size_t bytes, bool markup) {
    size_t count = 0;
    const auto countRun = [&](std::string_view run, std::optional<uint32_t> = {}) {
        // Runs are views into the same text, so the pointers' difference is the run's offset in
        // bytes, tags included. In "[ff0000]ab" the run begins at 8: the first 9 bytes make one
        // character, the first 5 none.
        const size_t begin = static_cast<size_t>(run.data() - text.data());
        if (begin >= bytes) return;
        for (const char32_t code : DecodeUtf8(run.substr(0, bytes - begin))) count += code != U'\r';
    };
    if (markup) {
        // The whole text is parsed, not just its first bytes, or a tag cut short would be counted
        // as plain text.
        ForEachRun(text, countRun);
    } else {
        countRun(text);
    }
    return count;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    ForEachRun(text, [&](std::string_view run, std::optional<uint32_t>) { plain += run; });
    return plain;
}

}  // namespace zy::gui
