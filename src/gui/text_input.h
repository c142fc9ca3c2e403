// A field of one line. A click gives it the keyboard; Enter, or a press elsewhere, ends the entry.
#pragma once

#include <string>

#include "gui/event_listener.h"

namespace zy::gui {

class Label;

class TextInput : public Component, public PointerHandler {
public:
    Ref<Label> label;
    Ref<Object> placeholder;  // shown while the field is empty
    Ref<Object> caret;        // beside the label
    Ref<Object> focusMark;    // shown during the entry
    int limit = 0;            // characters; 0: any number
    bool digitsOnly = false;
    bool masked = false;

    Event<std::string> onChange;  // by typing only
    Event<std::string> onSubmit;  // Enter
    Event<std::string> onEndEntry;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;
    void OnDisable() override { EndEntry(); }
    void OnClick() override { BeginEntry(); }

    const std::string& Text() const { return mText; }
    // Drops what the field does not accept.
    void SetText(std::string_view text);

    void BeginEntry();
    void EndEntry();
    // The field that has the keyboard.
    static Ref<TextInput> Focused();

private:
    void Refresh();
    void FocusNext();
    void Type(char32_t character);

    std::string mText;
    Callback mEndCallback;
    int mFocusFrame = -1;
};

}  // namespace zy::gui
