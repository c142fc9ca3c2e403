// The HUD's mission panel: the goals and their progress, the clock, and the win and fail banners.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/frame/timer.h"
#include "game/hud/game_ui.h"
#include "game/missions/mission_type.h"

namespace zy {

class Mission;
class UITweenPlayer;

namespace gui {
class Label;
class Sprite;
class TweenAlpha;
}  // namespace gui

// On a level whose goal is blown up with charges, what the HUD says of the charge: whether he holds one, in the words
// of that level, at length under the mission's line and short on the pause page. On a level whose kills count only in
// a ring, whether he stands in it, in the same place. Not asked elsewhere, nor once the goal is done.
struct ChargeWords {
    bool asked = false;
    bool held = false;
    const char* line = "";
    const char* shortLine = "";
    const char* icon = "icon_bolt";
    bool ring = false;  // it tells of the ring: lit in the ring's colour, and minded as he steps out
    bool swells = false;  // it swells as it comes up
};
ChargeWords ChargeWordsOf(const Ref<Mission>& main);

class MissionDetailsHUD : public GameUI {
public:
    // None in versus battles.
    static inline Ref<MissionDetailsHUD> mInstance;

    // Announces the side missions of these rows.
    void OnSubMissionComplete(const std::vector<int>& rows);
    void OnWin();
    void OnFail();
    // Reads the rows now rather than on their once-a-second beat, as the battle is decided or left for the boss.
    void RefreshRows();
    // Hides the banners.
    void ClearMessage();
    // Whether a banner says that the battle is won or lost.
    bool ShowsTheEnd() const;
    // The bar for holding a zone or charging something.
    void SetProgressBarActive(bool active);
    void SetProgressBar(float fill);
    // Draws the eye to the panel when the goal has moved on.
    void RefreshMission();
    void OnClickDetailButton();
    void OnPressDetailButton(Ref<Object> button, bool pressed);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnUIUpdate() override;

private:
    // One mission. Row 0 is the main one.
    struct Row {
        void Describe(Fields& f);

        Ref<Object> Holder;
        Ref<gui::Label> Summary;
        Ref<gui::Sprite> Progress;
        Ref<Object> Track;  // what the fill runs along, where the row has one
        Ref<Mission> mission;
        bool settled = false;  // it keeps its colour from now on
        EMissionProcess process = EMissionProcess::NORMAL;
    };

    struct Banner {
        void Describe(Fields& f);

        Ref<Object> Holder;
        Ref<Object> Sweep1;
        Ref<Object> Sweep2;
        Ref<gui::TweenAlpha> Blink;
    };

    bool MainMissionIs(MissionType type) const;
    void BindRow(int index);
    void RefreshRow(Row& row);
    void StopRowPulses();
    void UpdateClock();
    void UpdateNotices();
    void SetScrollLabelText();
    void MoveNotices(float lines);
    void StartClosing(const Banner& banner, Vector3 exit);
    void UpdateClosing();
    void UpdateChargeTag();
    void ReadRowsAsHeKills();

    std::vector<Row> mRows;
    Ref<Object> m_DetailsButton;
    Ref<gui::Sprite> m_MainBackground;
    Ref<UITweenPlayer> m_SubMissionTween;
    Ref<Object> m_Boss2Obj;
    Ref<gui::Sprite> m_Boss2HPSprite;
    Ref<Object> m_MainMissionScrollObject;
    Ref<gui::Label> m_ScrollLabelOnSubComplete;
    Ref<gui::Sprite> m_ClockBackground;
    Ref<gui::Label> m_MissionClock;
    Ref<gui::Sprite> m_ProgressBarForward;
    Ref<Object> m_ProgressBarBackground;
    Banner m_Win;
    Banner m_Fail;
    Ref<Object> m_Defeat;  // the two titles of the fail banner
    Ref<Object> m_Retreat;
    // Whether his shots harm what only a charged soldier breaks, on a level with a charger: its plate, its icon and words.
    Ref<gui::Sprite> m_ChargeTag;
    Ref<gui::Sprite> m_ChargeIcon;
    Ref<gui::Label> m_ChargeText;
    Ref<Object> m_BossQuarters;  // the marks of a boss's bar's quarters
    int mChargeShown = -1;  // what the tag says: -1 nothing yet, 0 not charged (out of the ring), 1 charged (in it)
    int mKills = -1;        // his kills at the last frame, -1 without him
    int mTagKills = -1;     // the same, as the tag last saw them
    bool mChargeTagUp = false;
    float mKilledAt = -1'000;

    bool mSubMissionActive = false;
    float mLastPressTime = 0;
    Timer mMissionStatusTimer;
    Timer mMissionRefreshEffectTimer;
    bool mIsTimeBlinking = false;
    std::deque<std::string> mCompleteScrollSubName;
    float mLastScrollTime = 0;  // real time
    Vector3 mScrollRest;

    const Banner* mClosingBanner = nullptr;
    Vector3 mClosingExit;
    float mClosingTime = 0;  // real time
};

}  // namespace zy
