#include "game/ui2d/widgets/ui_word.h"

#include "base/text.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "game/frame/game_app.h"
#include "game/fx/audio_manager.h"
#include "game/profile/user_state.h"
#include "gui/label.h"

namespace zy {
namespace {

// Other scripts need many more characters than Chinese to say the same.
constexpr float NON_CHINESE_INTERVAL = 0.1f;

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

void UIWord::Update() {
    const float elapsed = Time::RealNow() - mLastUpdateTime;
    if (mIsRefreshDialog) {
        if (elapsed > m_WordSpeed) TypeNext();
    } else if (!mIsCloseDialog && elapsed > m_DialogDuration) {
        mIsCloseDialog = true;
        if (m_CallBackWhenDialogEnd) m_CallBackWhenDialogEnd->Call(m_Function);
    }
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
    mLastUpdateTime = Time::RealNow();
    m_DialogLabel->SetText({}, mDialogText);
}

void UIWord::TextEnd() {
    m_DialogLabel->SetText(mDialogText);
    mIsRefreshDialog = false;
}

}  // namespace zy
