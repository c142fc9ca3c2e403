#pragma once

#include "gui/text/font.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zy::gui {

// The room that a text gets. A side of 0 is unlimited.
struct TextBox {
    FontFace face = FontFace::Regular;
    float fontSize = 0;
    float lineSpacing = 1;  // from one baseline to the next, in ems
    float width = 0;
    float height = 0;
    int maxLines = 0;
    bool markup = true;

    bool operator==(const TextBox&) const = default;
};

// A text broken into lines, at the largest size up to the wanted one at which it fits its box.
struct TextLayout {
    static constexpr float SMALLEST_FONT = 10;

    struct Character {
        char32_t code = 0;
        const Font::Glyph* glyph = nullptr;
        std::optional<uint32_t> rgb;  // from markup
    };

    struct Line {
        size_t begin = 0;  // indexes into the characters
        size_t end = 0;
        float width = 0;
    };

    static TextLayout Fit(std::string_view text, const TextBox& box);

    std::vector<Character> characters;
    std::vector<Line> lines;
    float fontSize = 0;
    float width = 0;
    float height = 0;
    bool cutOff = false;  // even the smallest font was too large: the last lines are left out
};

// How many of the text's laid-out characters its first bytes make. A colour tag that they cut short makes none.
size_t CharactersIn(std::string_view text, size_t bytes, bool markup = true);

// The text as a reader sees it.
std::string StripMarkup(std::string_view text);

// Whether a line may end between these two characters.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace zy::gui
