// Types a text into a label a character at a time, and some seconds after the end calls a method by name.
// It goes by real time, so it carries on while the game is paused.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/math/scalar.h"

namespace zy {

namespace gui {
class Label;
}

class UIWord : public Component {
public:
    Ref<gui::Label> m_DialogLabel;
    float m_WordSpeed = 0.02f;  // seconds from one character to the next
    float m_DialogDuration = 2;
    Ref<Object> m_CallBackWhenDialogEnd;
    std::string m_Function;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

    // An empty text is ignored.
    void SetText(const std::string& text);
    // Shows the rest at once. The close still counts from the last character typed.
    void TextEnd();
    bool IsPrintingText() const { return mIsRefreshDialog; }
    bool IsDialogClose() const { return mIsCloseDialog; }
    // While held it types on but does not count its stay: for a line that something covers for a while. A typed line
    // that was covered stays at least LEAST_STAY_AFTER_HOLD once it is let go, for it could not be read meanwhile; all
    // its covers together lengthen its stay by no more than that.
    void Hold(bool held);
    static constexpr float LEAST_STAY_AFTER_HOLD = 4;

private:
    void TypeNext();

    bool mIsRefreshDialog = false;
    bool mIsCloseDialog = false;
    bool mIsHeld = false;
    float mStayAddedAfterHolds = 0;
    std::string mDialogText;
    int mIndexInDialog = 0;
    float mLastUpdateTime = -INFINITE;
};

// How long it takes to read the whole text at that many letters a second: a Chinese or Japanese character, or a Korean
// syllable, is read about as slowly as two and a half letters, and a colour tag is not read.
float SecondsToRead(const std::string& text, float lettersPerSecond);

}  // namespace zy
