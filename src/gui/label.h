// Text. With no size a label is as large as its text, with a width alone it wraps and grows, and with both it wraps
// and shrinks its font until the text fits. "[rrggbb]" colours what follows, up to "[-]".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "gui/text/font_face.h"
#include "gui/widget.h"

namespace zy::gui {

struct TextLayout;

ZY_ENUM(Align, ByPivot, Left, Center, Right);
ZY_ENUM(TextEffect, None, Shadow, Outline, Glow);

class Label : public Widget {
public:
    FontFace font = FontFace::Regular;
    int fontSize = 20;
    float lineSpacing = 1.25f;
    int maxLines = 0;  // 0: as many as fit
    Align align = Align::ByPivot;
    TextEffect effect = TextEffect::Shadow;
    bool markup = true;
    // Only that many characters are drawn, each where it stands in the whole text. Negative: all.
    int visibleCharacters = -1;

    Label();
    ~Label() override;
    void Describe(Fields& f) override;

    // As it was set, markup included; or the key's text in the current language.
    const std::string& Text() const;
    void SetText(std::string text);
    // A text that begins a longer one, as a typewriter shows it: the label is laid out as the whole, and only the
    // text's own characters are drawn, each where it stands in the whole, so that none moves to another line or size as
    // the rest comes. A text that does not begin the whole is set as it stands.
    void SetText(std::string text, std::string_view whole);
    void SetNumber(int64_t number) { SetText(std::to_string(number)); }
    // Shows the key's text from now on, in whichever language is current, until a text is set.
    void SetKey(std::string key);
    const std::string& Key() const { return mKey; }

    const TextLayout& Layout() const;
    // The size of the text as printed.
    Vector2 NaturalSize() const override;
    // Where the text is printed, in the object's own space.
    Rect TextRect() const;
    void Paint(Painter& painter) const override;

private:
    struct Cache;

    float AlignShare() const;
    void PaintGlyphs(Painter& painter, TextEffect pass) const;

    std::string mKey;
    mutable std::string mText;
    std::string mWhole;    // what the text begins, when it is laid out as that
    int mWholeShown = -1;  // how many of the whole's characters the text holds
    mutable int mLanguageVersion = -1;
    mutable std::unique_ptr<Cache> mCache;
};

// Reveals the text of the label on its object, then switches itself off.
class Typewriter : public Component {
public:
    float charactersPerSecond = 60;

    // Starts afresh on that label, with the typewriter it has or a new one.
    static void Begin(Label& label, float charactersPerSecond = 60);

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Ref<Label> mLabel;
    float mTyped = 0;
};

}  // namespace zy::gui
