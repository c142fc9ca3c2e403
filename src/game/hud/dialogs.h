// The speech bubble, and the screen on which two of them hold a conversation.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "game/hud/game_ui.h"
#include "game/hud/user_state_ui.h"

namespace zy {

class UIWord;

namespace gui {
class Label;
class Panel;
class Sprite;
}  // namespace gui

class UIDialogBubble : public ComponentUI {
public:
    void ShowDialog(const UIDialogData& page);
    void NextDialog();
    // A held line is neither typed on nor put away, so that none is spent behind a page that covers the battle.
    // While the box opens its words are typed on unseen, and drawn once it is open.
    void Hold(bool held);
    // Completes the line that is being typed, or else goes on.
    void OnClickThumb(Ref<Object> button) override;
    // Shown, with a line that is being typed or has not yet stayed its time.
    bool IsSaying() const;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

private:
    void TypeLine(const std::string& line);
    float UncoveredAt(const gui::Label& label) const;
    float WordsUncoveredAt() const;

    Ref<gui::Label> m_NameLabel;
    Ref<gui::Sprite> m_Avatar;
    Ref<UIWord> m_UIWord;
    bool m_DisableWhenDialogEnd = true;
    Callback m_CallBackWhenDialogEnd;
    Ref<Object> m_NextDialogButton;
    Ref<gui::Panel> m_DialogOpenPanel;  // its clip height opens the bubble
    Ref<Object> m_DialogOpenLines;
    float m_PanelOpenHeight = 140;
    float m_OpenPanelDuration = 0.3f;
    // Letters a second: a line then stays, once typed, until it can be read whole, and no less than the typewriter's
    // own stay. 0 leaves the typewriter's stay as it is.
    float m_ReadingSpeed = 0;

    std::vector<std::string> mDialogList;
    int mIndexInList = 0;
    bool m_PanelOpening = false;
    bool mHeld = false;
    bool mNamed = false;  // the page has a speaker's name, shown with the words
    int mTextWidth = 0;  // the typed label's own width, before a line narrowed it
    float mLeastStay = -1;  // the typewriter's own stay, before a long line lengthened it
    float mWordsAlpha = -1;  // how strongly the typed words are drawn once the box is open
    bool mWordsDrawn = true;  // the box draws its words, which it does not while its opening edge would cut them
};


class UIStoryDialog : public GameUI {
public:
    static constexpr const char* BUNDLE_KEY_STORY_DIALOG = "StoryDialog";

    void ShowDialog(const std::vector<UIDialogData>& pages);
    void NextDialog();
    void CloseDialog();
    void OnClickThumb(Ref<Object> button) override;
    void OnInit(const GameUIBundle* bundle) override;

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    void ShowDialog(int pageIndex);

    Ref<Object> m_DialogSkipButton;
    Ref<UIDialogBubble> m_LeftUIDialogBubble;
    Ref<UIDialogBubble> m_RightUIDialogBubble;
    std::vector<UIDialogData> mDialogList;
    int mIndexInList = 0;
};

}  // namespace zy
