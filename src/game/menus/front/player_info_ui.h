// A player's profile screen: the player's own, a friend's, or another player's of a room or a versus match.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

class AchievementState;
class OnlineFriend;
class PlayerSkill;
class ProfileFigures;
class RoomPlayer;
class SocialPlayer;
class UserState;
struct OnlineCustomizeData;
namespace gui {
class Grid;
class Label;
class Root;
class Sprite;
class TextureWidget;
}  // namespace gui

// The head-frame chooser of the profile screen, with the photo that marks the frame chosen.
class PlayerHeadFramePage : public Component {
public:
    void Describe(Fields& f) override;

    Ref<gui::TextureWidget> Head;
};

class PlayerInfoUI : public Component, public UIMsgListener {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/PlayerInfo/Prefab/PlayerInfoUI";
    static constexpr int STATISTIC_COUNT = 83;

    // The open profile screens, oldest first; only the last is shown.
    static inline std::vector<Ref<PlayerInfoUI>> PlayerInfoUI_List;
    // The open screen of the local player.
    static inline Ref<PlayerInfoUI> mLocalInstance;

    void Describe(Fields& f) override;
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    // One of these right after the screen is made.
    void InitByUserState(UserState& userState, bool isLocal);
    void InitByOnlineFriend(const OnlineFriend& onlineFriend);
    void InitByRoomPlayer(const RoomPlayer& roomPlayer);
    void SetAccountID(int id);

    void PrestigeComplete(int prestige, int exp);
    void ShowPlayerName(const std::string& name);
    void ShowModels();
    void HideModels();
    Ref<Object> GetModel() const { return mModel; }
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    bool IsLocal() const { return mIsLocal; }
    // The value label of each statistics row, in the sheet's order.
    const std::vector<Ref<gui::Label>>& GetStatistics() const { return mStatistics; }

private:
    void OnButtonClick(Ref<Object> button);
    void OnButtonPress(Ref<Object> button, bool pressed);
    void OnClick(Ref<Object> clicked);
    void ShowStatisticPage();
    void ShowTitlePage();
    void ShowPage(Ref<Object> shown);
    void ChangeAvatar(const std::vector<int16_t>& avatar);
    void UseColorsOf(const OnlineCustomizeData& loadout);
    void SetExp(int exp, int prestigeLevel);
    void RefreshHeadFrame();
    void RefreshHeadFrame(int frameId, int prestige);
    void ShowSummary(const ProfileFigures* other, const UserState* profile);
    void AddStatistics(const PlayerSkill& skills);
    void AddNoticeRow();
    void WriteFixedStatistics(const AchievementState& record, int rankId, int mainWeaponId);
    void SetStatistic(int row, const std::string& text, bool isKey = false);
    void AddTitlesAndFrames();
    void SendPrestigeRequest();
    void ExitScreen();

    // Pages and panels.
    Ref<Object> StatisticPage, TitlePage, PhotoframePage, TitleSprite, HeadFramePage, EditNamePage, PrestigeInfo;
    Ref<Object> AvatarFrame;
    // Buttons.
    Ref<Object> ExitButton, FriendButton, FriendButtonHighlight, Prestige, PrestigeInfoClose, PrestigeButton;
    Ref<Object> PvpExpIapButton, EditNameButton, TitleButton, TitleExitButton, HeadFramePageExit, Portrait;
    Ref<gui::Label> FriendButtonLabel;
    // Labels.
    Ref<gui::Label> PlayerName, PlayerTitle, PlayerID, LastLoginDate, TotalPlayedTime, RankLevel, prestigeHint1;
    Ref<gui::Label> MissionCompleteState, WeaponCollectionState, EquipCollectionState, ZyVoidCollectionState;
    std::vector<Ref<gui::Label>> PrestigeLevelInfoList;
    // Pictures.
    Ref<gui::Sprite> RankIcon, ExpForward, PrestigeBg, PrestigeLevel, HeadFrame;
    Ref<gui::TextureWidget> Head;
    Ref<gui::Grid> DetailStatistics, TitleTransform, FrameGrid;
    Ref<Object> StatisticTemplate, TitleTemplate;
    std::vector<Ref<Object>> HeadFrames;
    Ref<gui::Root> Camera2D, Camera3D;
    Ref<Object> PvpExpIap;

    bool mIsLocal = false;
    UserState* mUserstate = nullptr;
    const AchievementState* achievements = nullptr;
    int mAccountID = -1;
    std::vector<Ref<gui::Label>> mStatistics;
    std::vector<std::pair<Ref<Object>, int>> TitleButtonList;  // each title entry and its title
    Ref<PlayerHeadFramePage> mHeadFramePage;
    std::vector<Ref<gui::Sprite>> mHeadFrameSpriteList;
    Ref<SocialPlayer> mSocialPlayer;
    Ref<Object> mModel;
    std::string mAnimationName;
    bool canPrestigeLevelUp = false;
    bool mWasEnabled = false;
    Vector3 m_Rotation{0, 128, 0};
    Vector3 m_Pos{0, 0, 0};
    Vector3 m_Scale{1, 1, 1};
};

}  // namespace zy
