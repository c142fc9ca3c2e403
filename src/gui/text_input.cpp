/*
 * Edits one line of text from the keyboard and shows it through a label, a placeholder, a caret
 * and a focus mark. One reference shared by all fields says which has the keyboard, and Update
 * ignores input in the others. Typed characters go through Type to SetText, which filters them;
 * Refresh then brings the visible parts into line with the text and the focus.
 */
#include "gui/text_input.h"

#include "base/text.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "gui/label.h"
#include "gui/panel.h"

namespace zy::gui {
namespace {

constexpr char32_t MASK = U'•';
constexpr float BLINK_SECONDS = 1;

Ref<TextInput>& Focus() {
    static Ref<TextInput> field;
    return field;
}

}  // namespace

ZY_COMPONENT(TextInput);

void TextInput::Describe(Fields& f) {
    f("label", label).Required();
    f("placeholder", placeholder);
    f("caret", caret);
    f("focusMark", focusMark);
    f("limit", limit);
    f("digitsOnly", digitsOnly);
    f("masked", masked);
    f("text", mText);
    f("onEndEntry", mEndCallback);
}

void TextInput::OnCreate() {
    Owner().GetOrAddComponent<HitBox>();
    Refresh();
}

void TextInput::Update() {
    // The key that moved the focus here is not for this field.
    if (Focus() != this || mFocusFrame == Time::FrameCount()) return;
    for (const char32_t character : DecodeUtf8(Input::TypedText())) {
        if (character == U'\n') {
            // Copied because the handlers that EndEntry calls may change the text. The focus is
            // already released when onSubmit runs, so its handler can start an entry elsewhere;
            // the characters after the newline are dropped.
            const std::string entered = mText;
            EndEntry();
            return onSubmit(entered);
        }
        Type(character);
    }
    Refresh();
    if (Input::KeyDown("tab")) FocusNext();
}

void TextInput::Type(char32_t character) {
    const std::string before = mText;
    // Backspace removes a whole character, not a byte, and does nothing in an empty field.
    SetText(character == U'\b' ? Substring(mText, 0, std::max(0, CharacterCount(mText) - 1))
                               : mText + EncodeUtf8({&character, 1}));
    // A character that the filter or the limit refused leaves the text as it was, and raises no
    // event.
    if (mText != before) onChange(mText);
}

void TextInput::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [this](char32_t code) { return digitsOnly ? code < U'0' || code > U'9' : code < U' '; });
    // Cut after filtering, so refused characters use up no room: "a1b2c3" with digitsOnly and a
    // limit of 2 becomes "12".
    if (limit > 0 && Count(characters) > limit) characters.resize(limit);
    mText = EncodeUtf8(characters);
    Refresh();
}

void TextInput::BeginEntry() {
    if (Focus() == this) return;
    // The handlers of the old field run before this one takes the focus.
    if (Focus()) Focus()->EndEntry();
    Focus() = this;
    mFocusFrame = Time::FrameCount();
    Refresh();
}

void TextInput::EndEntry() {
    if (Focus() != this) return;
    // Released before the handlers run, so a nested EndEntry returns at once and the entry ends
    // once.
    Focus() = nullptr;
    Refresh();
    onEndEntry(mText);
    if (mEndCallback) mEndCallback(mText);
}

Ref<TextInput> TextInput::Focused() { return Focus(); }

void TextInput::FocusNext() {
    const Ref<Root> root = Root::Of(Owner());
    if (!root) return;
    const std::vector<Ref<TextInput>> fields = root->Owner().GetComponentsInChildren<TextInput>();
    // Wraps around: from the last of three fields, (2 + 1) % 3 leads to the first.
    At(fields, (IndexOf(fields, this) + 1) % Count(fields))->BeginEntry();
}

void TextInput::Refresh() {
    const bool focused = Focus() == this;
    if (placeholder) placeholder->SetActive(mText.empty() && !focused);
    if (focusMark) focusMark->SetActive(focused);
    if (!label) return;
    // Typed brackets must show as they are, not act as colour tags.
    label->markup = false;
    label->SetText(masked ? EncodeUtf8(std::u32string(CharacterCount(mText), MASK)) : mText);
    if (!caret) return;
    // Update refreshes the focused field each frame, which makes the caret blink: on for the first
    // half of each second.
    caret->SetActive(focused && Repeat(Time::RealNow(), BLINK_SECONDS) < BLINK_SECONDS / 2);
    // Placed after SetText, since it goes by the extent of the label's new text.
    caret->SetLocalPosition(label->Owner().LocalPosition() + Vector3::RIGHT * (label->TextRect().Right() + 2));
}

}  // namespace zy::gui
