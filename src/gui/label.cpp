/*
 * Draws text in a box, and can reveal it bit by bit. Text() brings the words up to date with the
 * language, Layout() fits them and keeps the result, and TextRect() and PaintGlyphs() build on
 * that layout. Setters only store values; the work is done when something asks. Typewriter drives
 * visibleCharacters from its own enabling, updating and disabling.
 */
#include "gui/label.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "gui/drawing/painter.h"
#include "gui/hooks.h"
#include "gui/text/text_layout.h"

namespace zy::gui {
namespace {

constexpr float SHADOW_DROP = 0.06f;  // ems

// Squared alpha makes shadow and outline fade faster than the text over them: at alpha 0.5 the
// shadow has 0.125. The glow fades in step with the text.
Color ColorOfPass(TextEffect pass, Color text) {
    switch (pass) {
        case TextEffect::Shadow: return {0, 0.02f, 0.05f, 0.5f * text.a * text.a};
        case TextEffect::Outline: return {0, 0.02f, 0.05f, 0.9f * text.a * text.a};
        case TextEffect::Glow: return {text.r * text.r * 0.6f, text.g * text.g * 0.85f, text.b, 0.35f * text.a};
        default: return text;
    }
}

Ink InkOfPass(TextEffect pass) {
    return pass == TextEffect::None ? Ink::Glyph : pass == TextEffect::Outline ? Ink::GlyphOutline : Ink::GlyphHalo;
}

}  // namespace

ZY_COMPONENT(Label);
ZY_COMPONENT(Typewriter);

// The layout, and what it was made from.
struct Label::Cache {
    std::string text;
    TextBox box;
    TextLayout layout;
};

// Both are defined here because Cache is complete only in this file, and deleting one needs the
// complete type.
Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& f) {
    Widget::Describe(f);
    f("text", mText);
    f("key", mKey);
    f("font", font);
    f("fontSize", fontSize);
    f("lineSpacing", lineSpacing);
    f("maxLines", maxLines);
    f("align", align);
    f("effect", effect);
    f("markup", markup);
}

const std::string& Label::Text() const {
    if (!mKey.empty() && mLanguageVersion != LanguageVersion()) {
        // Noted before the call, since Localize may set a localizer and so raise the version. The
        // next call then sees the difference and asks again.
        mLanguageVersion = LanguageVersion();
        mText = Localize(mKey);
    }
    return mText;
}

void Label::SetText(std::string text) {
    mKey.clear();
    mText = std::move(text);
    mWhole.clear();
    mWholeShown = -1;
}

// Lays out the whole text but shows only its beginning, so words do not jump to another line as
// more appears. If text is not a true beginning of whole, it is set as a plain text.
void Label::SetText(std::string text, std::string_view whole) {
    if (!whole.starts_with(text) || whole.size() == text.size()) return SetText(std::move(text));
    // Has to come before the move below, which leaves text without a known size.
    mWholeShown = static_cast<int>(CharactersIn(whole, text.size(), markup));
    mKey.clear();
    mText = std::move(text);
    mWhole = whole;
}

void Label::SetKey(std::string key) {
    mKey = std::move(key);
    mText.clear();
    mWhole.clear();
    mWholeShown = -1;
    // Versions start at 0 and go up, so -1 never matches and Text() looks the key up on its next
    // call.
    mLanguageVersion = -1;
}

const TextLayout& Label::Layout() const {
    const TextBox box{font, static_cast<float>(fontSize), lineSpacing, GivenSize().x, GivenSize().y, maxLines, markup};
    const std::string& text = mWhole.empty() ? Text() : mWhole;
    // Comparing the inputs here means that no setter has to drop the cache. A new fit replaces it,
    // so a reference from an earlier call does not outlive a change.
    if (!mCache || mCache->box != box || mCache->text != text) {
        mCache = std::make_unique<Cache>(Cache{text, box, TextLayout::Fit(text, box)});
    }
    return mCache->layout;
}

Vector2 Label::NaturalSize() const {
    const TextLayout& layout = Layout();
    return {layout.width, layout.height};
}

float Label::AlignShare() const {
    if (align == Align::ByPivot) return PivotShare(pivot).x;
    return align == Align::Left ? 0.0f : align == Align::Center ? 0.5f : 1.0f;
}

Rect Label::TextRect() const {
    const Rect box = LocalRect();
    const Vector2 size = NaturalSize();
    // Shares out the spare room: a text 120 wide, centered in a box of 200, starts 40 from the
    // left.
    return {box.x + (box.width - size.x) * AlignShare(), box.y + (box.height - size.y) * PivotShare(pivot).y, size.x,
            size.y};
}

void Label::Paint(Painter& painter) const {
    // The effect goes first, so that it lies under the text.
    if (effect != TextEffect::None) PaintGlyphs(painter, effect);
    PaintGlyphs(painter, TextEffect::None);
}

void Label::PaintGlyphs(Painter& painter, TextEffect pass) const {
    const TextLayout& layout = Layout();
    const Rect area = TextRect();
    const float em = layout.fontSize;
    // Capitals stand in the middle of their line.
    float baseline = std::round(area.Top() - em * (1 + Font::CAP_HEIGHT) / 2);
    if (pass == TextEffect::Shadow) baseline -= em * SHADOW_DROP;

    // Negative means no limit. With two limits the smaller one holds.
    const int shown = visibleCharacters < 0 ? mWholeShown
                      : mWholeShown < 0     ? visibleCharacters
                                            : std::min(visibleCharacters, mWholeShown);
    for (const TextLayout::Line& line : layout.lines) {
        float pen = area.x + (area.width - line.width) * AlignShare();
        for (size_t i = line.begin; i < line.end; i++) {
            // The index runs on through all lines, so this ends the whole pass and not just the
            // line.
            if (shown >= 0 && i >= static_cast<size_t>(shown)) return;
            const TextLayout::Character& character = layout.characters[i];
            // Markup sets the hue only; the alpha stays the label's, so colored words fade with
            // the rest.
            const Color tint = character.rgb ? Color::FromHex(*character.rgb).WithAlpha(color.a) : color;
            painter.DrawGlyph(*character.glyph, {pen, baseline}, em, ColorOfPass(pass, tint), InkOfPass(pass));
            pen += character.glyph->advance * em;
        }
        baseline -= std::round(em * lineSpacing);
    }
}

void Typewriter::Begin(Label& label, float charactersPerSecond) {
    const Ref<Typewriter> typewriter = label.Owner().GetOrAddComponent<Typewriter>();
    typewriter->charactersPerSecond = charactersPerSecond;
    // Off and on again, so that OnEnable starts from the first character even when it was already
    // typing.
    typewriter->SetEnabled(false);
    typewriter->SetEnabled(true);
}

void Typewriter::Describe(Fields& f) { f("charactersPerSecond", charactersPerSecond); }

void Typewriter::OnEnable() {
    mLabel = Owner().GetComponent<Label>();
    mTyped = 0;
    if (mLabel) mLabel->visibleCharacters = 0;
}

void Typewriter::Update() {
    mTyped += charactersPerSecond * Time::RealDelta();
    // At 30 characters a second, 15 show after half a second. Once all are typed it disables
    // itself, and OnDisable lifts the limit.
    if (mLabel && ToInt(mTyped) < Count(mLabel->Layout().characters)) {
        mLabel->visibleCharacters = ToInt(mTyped);
    } else {
        SetEnabled(false);
    }
}

void Typewriter::OnDisable() {
    // Also runs when typing is broken off early, so the label is not left cut short.
    if (mLabel) mLabel->visibleCharacters = -1;
}

}  // namespace zy::gui
