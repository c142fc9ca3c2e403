#include "game/hud/dialogs.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/last_word.h"
#include "game/fx/audio_name.h"
#include "game/hud/game_ui_manager.h"
#include "game/hud/hud_context.h"
#include "game/ui2d/widgets/ui_word.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(UIDialogBubble);
ZY_COMPONENT(UIStoryDialog);

void UIDialogBubble::Describe(Fields& f) {
    f("m_NameLabel", m_NameLabel);
    f("m_Avatar", m_Avatar).Required();
    f("m_UIWord", m_UIWord).Required();
    f("m_DisableWhenDialogEnd", m_DisableWhenDialogEnd);
    f("m_CallBackWhenDialogEnd", m_CallBackWhenDialogEnd);
    f("m_NextDialogButton", m_NextDialogButton);
    f("m_DialogOpenPanel", m_DialogOpenPanel).Required();
    f("m_DialogOpenLines", m_DialogOpenLines).Required();
    f("m_PanelOpenHeight", m_PanelOpenHeight);
    f("m_OpenPanelDuration", m_OpenPanelDuration);
    f("m_ReadingSpeed", m_ReadingSpeed);
    f.Method("NextDialog", [this] { NextDialog(); });
}

void UIDialogBubble::OnCreate() {
    if (m_NextDialogButton) AddButtonListener(m_NextDialogButton);
    if (mDialogList.empty()) Owner().SetActive(false);
}

void UIDialogBubble::ShowDialog(const UIDialogData& page) {
    if (page.DialogTextList.empty()) return;
    mDialogList = page.DialogTextList;
    mIndexInList = 0;
    SetShown(m_Avatar, !page.AvatarName.empty());
    m_Avatar->SetSpriteName(page.AvatarName);
    // The name stands near the top of the box, which the opening's edge cuts through: it comes with the words, once
    // that edge no longer cuts either.
    mNamed = !page.SpeakerName.empty();
    SetShown(m_NameLabel, false);
    if (m_NameLabel) m_NameLabel->SetText(Localize(page.SpeakerName));

    Owner().SetActive(true);
    TypeLine(mDialogList.front());
    m_PanelOpening = true;
    // The box opens from its middle out, and the words typed meanwhile would stand cut across by its edge: they are
    // drawn once it is open, as far as they have come.
    gui::Label& words = *m_UIWord->m_DialogLabel;
    if (mWordsAlpha < 0) mWordsAlpha = words.Alpha();
    words.SetAlpha(0);
    mWordsDrawn = false;
    m_DialogOpenPanel->clipRange.w = 1;
    m_DialogOpenLines->SetActive(true);
    for (const Ref<gui::Tween>& tween : m_DialogOpenLines->GetComponentsInChildren<gui::Tween>()) tween->Replay();
}

// The line is laid out whole before it is typed, so that its last word does not end up alone, and the typewriter
// keeps it, once typed, for as long as it takes to read.
void UIDialogBubble::TypeLine(const std::string& line) {
    if (!line.empty()) {
        gui::Label& words = *m_UIWord->m_DialogLabel;
        if (mTextWidth == 0) mTextWidth = words.Width();
        words.SetText(line);
        KeepTheLastWordInCompany(words, mTextWidth);
        if (m_ReadingSpeed > 0) {
            if (mLeastStay < 0) mLeastStay = m_UIWord->m_DialogDuration;
            m_UIWord->m_DialogDuration = std::max(mLeastStay, SecondsToRead(line, m_ReadingSpeed));
        }
    }
    m_UIWord->SetText(line);
}

// How tall the opening's clip stands once it uncovers the whole of that label's lines, laid out whole as they are being
// typed, which its edge then no longer cuts. Their lines stand in the middle of the label's box, which is taller than
// two lines: waiting for the whole box, a short call's box stood open round the whole portrait with no words in it.
float UIDialogBubble::UncoveredAt(const gui::Label& label) const {
    const Rect box = label.NaturalSize().y > 0 ? label.TextRect() : label.LocalRect();
    const Object& panel = m_DialogOpenPanel->Owner();
    float reach = 0;
    for (const float y : {box.y, box.Top()}) {
        const Vector3 at = panel.InverseTransformPoint(label.Owner().TransformPoint({box.x, y, 0}));
        reach = std::max(reach, std::abs(at.y - m_DialogOpenPanel->clipRange.y));
    }
    return std::min(2 * reach, m_PanelOpenHeight);
}

// The words and the speaker's name over them come together, in the frame whose opening uncovers both whole.
float UIDialogBubble::WordsUncoveredAt() const {
    const float words = UncoveredAt(*m_UIWord->m_DialogLabel);
    return mNamed && m_NameLabel ? std::max(words, UncoveredAt(*m_NameLabel)) : words;
}

void UIDialogBubble::Update() {
    if (!m_PanelOpening) return;
    float& clipHeight = m_DialogOpenPanel->clipRange.w;
    const bool open = clipHeight >= m_PanelOpenHeight;
    if (!open) clipHeight += Time::RealDelta() * m_PanelOpenHeight / m_OpenPanelDuration;
    // The words come in the frame that first draws their lines whole: the box drawn open round no words, for the frames
    // before its opening ended, read as a call that had lost its words. The name comes with them: the story's
    // words under no name, for the frames before its opening ended, read as a line that nobody said.
    gui::Label& words = *m_UIWord->m_DialogLabel;
    if (clipHeight >= WordsUncoveredAt()) {
        words.SetAlpha(mWordsAlpha);
        SetShown(m_NameLabel, mNamed);
        mWordsDrawn = true;
    }
    if (!open) {
        Hold(mHeld);
        return;
    }
    m_DialogOpenLines->SetActive(false);
    m_PanelOpening = false;
    clipHeight = 0;  // which clips nothing
    Hold(mHeld);
}

bool UIDialogBubble::IsSaying() const { return Owner().ActiveInHierarchy() && !m_UIWord->IsDialogClose(); }

// A line typed whole before the box draws it has not been seen yet: its stay waits for the box.
void UIDialogBubble::Hold(bool held) {
    mHeld = held;
    m_UIWord->Hold(held || (!mWordsDrawn && !m_UIWord->IsPrintingText()));
}

void UIDialogBubble::OnClickThumb(Ref<Object> button) {
    if (button != m_NextDialogButton) return;
    PlayUnplacedSound(AudioName::MENU_BOTTON_CANCEL);
    if (m_UIWord->IsPrintingText()) {
        m_UIWord->TextEnd();
    } else {
        NextDialog();
    }
}

void UIDialogBubble::NextDialog() {
    if (++mIndexInList < Count(mDialogList)) return TypeLine(mDialogList[mIndexInList]);
    if (m_DisableWhenDialogEnd) Owner().SetActive(false);
    if (m_CallBackWhenDialogEnd) m_CallBackWhenDialogEnd();
}

void UIStoryDialog::Describe(Fields& f) {
    f("m_DialogSkipButton", m_DialogSkipButton);
    f("m_LeftUIDialogBubble", m_LeftUIDialogBubble).Required();
    f("m_RightUIDialogBubble", m_RightUIDialogBubble).Required();
    f.Method("NextDialog", [this] { NextDialog(); });
}

void UIStoryDialog::OnCreate() {
    if (m_DialogSkipButton) AddButtonListener(m_DialogSkipButton);
    Owner().SetActive(false);
}

// A screen with nothing to say goes at once, or it would stand in the way of the next dialog.
void UIStoryDialog::OnInit(const GameUIBundle* bundle) {
    const auto* pages =
        std::any_cast<std::vector<UIDialogData>>(bundle ? bundle->Get(BUNDLE_KEY_STORY_DIALOG) : nullptr);
    if (pages) ShowDialog(*pages);
    if (mDialogList.empty()) CloseDialog();
}

void UIStoryDialog::ShowDialog(const std::vector<UIDialogData>& pages) {
    if (pages.empty()) return;
    mDialogList = pages;
    Owner().SetActive(true);
    ShowDialog(0);
}

void UIStoryDialog::ShowDialog(int pageIndex) {
    mIndexInList = pageIndex;
    const UIDialogData& page = At(mDialogList, pageIndex);
    const bool left = page.AvatarPos == UIDialogData::AVATAR_POS_LEFT;
    SetShown(left ? m_RightUIDialogBubble : m_LeftUIDialogBubble, false);
    (left ? m_LeftUIDialogBubble : m_RightUIDialogBubble)->ShowDialog(page);
}

void UIStoryDialog::NextDialog() {
    if (mIndexInList + 1 < Count(mDialogList)) {
        ShowDialog(mIndexInList + 1);
    } else {
        CloseDialog();
    }
}

void UIStoryDialog::CloseDialog() {
    if (const Ref<GameUIManager> screens = GameUIManager::GetInstance()) screens->RemoveUI(*this);
}

void UIStoryDialog::OnClickThumb(Ref<Object> button) {
    if (button != m_DialogSkipButton) return;
    PlayUnplacedSound(AudioName::MENU_BOTTON_CANCEL);
    CloseDialog();
}

}  // namespace zy
