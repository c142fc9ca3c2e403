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
    void Hold(bool held);
    // Completes the line that is being typed, or else goes on.
    void OnClickThumb(Ref<Object> button) override;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Update() override;

private:
    void TypeLine(const std::string& line);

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
    int mTextWidth = 0;  // the typed label's own width, before a line narrowed it
    float mLeastStay = -1;  // the typewriter's own stay, before a long line lengthened it
};

// The radio's call lies over the left of the picture, where enemies come from and goals lie: while an enemy or a goal
// is seen under it, its plate is drawn faint, and its face and words a little, so that what lies under it shows
// through and the words still read.
class RadioGivesWay : public Component {
public:
    static constexpr float FAINT_PLATE = 0.3f;  // of the plate's own alpha
    static constexpr float FAINT_WORDS = 0.8f;  // of the whole call's

    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    // Whether an enemy in play, or a goal, lies under the plate on the screen now.
    bool SomethingUnder() const;
    // 0 while drawn as it is, 1 when wholly faint.
    float Faintness() const { return mFaint; }

private:
    Ref<gui::Panel> Fading;   // the whole call
    Ref<Object> Plate;        // where on the screen it covers
    float FadeSpeed = 4;      // a second, from drawn as it is to wholly faint
    float mPlateAlpha = 1;
    float mFaint = 0;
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
