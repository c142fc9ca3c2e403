#include "game/ui2d/widgets/ui_word.h"

#include <algorithm>

#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/fx/audio_manager.h"
#include "game/profile/user_state.h"
#include "gui/label.h"
#include "gui/text/text_layout.h"

namespace zy {
namespace {

// Other scripts need many more characters than Chinese to say the same.
constexpr float NON_CHINESE_INTERVAL = 0.1f;
// A Chinese or Japanese character, or a Korean syllable, is read about as slowly as two and a half letters.
constexpr float WIDE_READING = 2.5f;

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

}  // namespace

ZY_COMPONENT(UIWord);

void UIWord::Describe(Fields& f) {
    f("m_DialogLabel", m_DialogLabel).Required();
    f("m_WordSpeed", m_WordSpeed);
    f("m_DialogDuration", m_DialogDuration);
    f("m_CallBackWhenDialogEnd", m_CallBackWhenDialogEnd);
    f("m_Function", m_Function);
}

void UIWord::OnCreate() {
    const EUserLanguage language = GameApp::GetInstance().GetUserState().GetUserLanguage();
    if (language != EUserLanguage::CHINESE_SIMPLIFIED && language != EUserLanguage::CHINESE_TRADITIONAL) {
        m_WordSpeed *= NON_CHINESE_INTERVAL;
    }
}

// Typing goes on by the wall clock, held or not: a line pushed just before the pause menu came up is whole behind it,
// where one that waited there for the battle to go on was still typing its first words at each glance between pauses,
// and read as cut off mid-sentence. Only its stay waits.
void UIWord::Update() {
    const float elapsed = Time::RealNow() - mLastUpdateTime;
    if (mIsRefreshDialog) {
        if (elapsed > m_WordSpeed) TypeNext();
    } else if (mIsHeld) {
        mLastUpdateTime += Time::RealDelta();
    } else if (!mIsCloseDialog && elapsed > m_DialogDuration) {
        mIsCloseDialog = true;
        if (m_CallBackWhenDialogEnd) m_CallBackWhenDialogEnd->Call(m_Function);
    }
}

void UIWord::Hold(bool held) {
    if (mIsHeld && !held && !mIsRefreshDialog && !mIsCloseDialog && !mDialogText.empty()) {
        // Each cover lengthens what is left to the least stay, but a line gets that much more only once in all: one
        // covered again and again (a pause every second or two) would otherwise never go.
        const float stayLeft = std::min(m_DialogDuration, LEAST_STAY_AFTER_HOLD);
        const float left = m_DialogDuration - (Time::RealNow() - mLastUpdateTime);
        const float more = std::clamp(stayLeft - left, 0.0f, LEAST_STAY_AFTER_HOLD - mStayAddedAfterHolds);
        mLastUpdateTime += more;
        mStayAddedAfterHolds += more;
    }
    mIsHeld = held;
}

void UIWord::TypeNext() {
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySound(AudioName::MENU_MISSION_TEXT);
    m_DialogLabel->SetText(m_DialogLabel->Text() + Substring(mDialogText, mIndexInDialog, 1), mDialogText);
    mLastUpdateTime = Time::RealNow();
    mIsRefreshDialog = ++mIndexInDialog < CharacterCount(mDialogText);
}

void UIWord::SetText(const std::string& text) {
    if (text.empty()) return;
    mDialogText = text;
    mIndexInDialog = 0;
    mIsCloseDialog = false;
    mIsRefreshDialog = true;
    mStayAddedAfterHolds = 0;
    mLastUpdateTime = Time::RealNow();
    m_DialogLabel->SetText({}, mDialogText);
}

void UIWord::TextEnd() {
    m_DialogLabel->SetText(mDialogText);
    mIsRefreshDialog = false;
}

float SecondsToRead(const std::string& text, float lettersPerSecond) {
    float letters = 0;
    for (const char32_t character : DecodeUtf8(gui::StripMarkup(text))) letters += IsWide(character) ? WIDE_READING : 1;
    return letters / lettersPerSecond;
}

}  // namespace zy
