#include "game/frame/ui/last_word.h"

#include <algorithm>

#include "engine/math/scalar.h"
#include "gui/label.h"
#include "gui/text/text_layout.h"

namespace zy {
namespace {

// Whether the text may be broken somewhere inside the line.
bool MayBreakWithin(const gui::TextLayout& layout, const gui::TextLayout::Line& line) {
    for (size_t at = line.begin + 1; at < line.end; ++at) {
        if (gui::MayBreakBetween(layout.characters[at - 1].code, layout.characters[at].code)) return true;
    }
    return false;
}

bool EndsInALoneWord(const gui::TextLayout& layout) {
    if (layout.lines.size() < 2) return false;
    const gui::TextLayout::Line& last = layout.lines.back();
    const gui::TextLayout::Line& above = layout.lines[layout.lines.size() - 2];
    if (last.begin > 0 && layout.characters[last.begin - 1].code == U'\n') return false;
    return !MayBreakWithin(layout, last) && MayBreakWithin(layout, above);
}

bool SplitsAWord(const gui::TextLayout& layout) {
    for (size_t line = 1; line < layout.lines.size(); ++line) {
        const size_t at = layout.lines[line].begin;
        const size_t end = layout.lines[line - 1].end;
        // A line that ends where the next begins, with no space or line feed taken out between them.
        if (at == end && at > 0 && !gui::MayBreakBetween(layout.characters[at - 1].code, layout.characters[at].code))
            return true;
    }
    return false;
}

}  // namespace

// The layout changes only where the width falls below the widest line: each narrower layout is tried in turn, the
// widest first, down to two thirds of the width.
void KeepTheLastWordInCompany(gui::Label& label, int width) {
    label.SetWidth(width);
    const gui::TextLayout& full = label.Layout();
    if (!EndsInALoneWord(full)) return;
    const size_t lines = full.lines.size();
    const float fontSize = full.fontSize;
    for (int narrower = CeilToInt(full.width) - 1; narrower >= width * 2 / 3;) {
        label.SetWidth(narrower);
        const gui::TextLayout& layout = label.Layout();
        if (layout.lines.size() != lines || layout.fontSize != fontSize || layout.cutOff || SplitsAWord(layout)) break;
        if (!EndsInALoneWord(layout)) return;
        narrower = std::min(narrower, CeilToInt(layout.width)) - 1;
    }
    label.SetWidth(width);
}

}  // namespace zy
