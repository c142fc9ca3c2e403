// The page after a battle against the computer. It counts the earnings into the profile, shows the stars and the
// chest, and on the way out moves the campaign on and saves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/frame/timer.h"
#include "game/frame/ui/ui_msg_box.h"

namespace zy {

class MissionResultUI;
class UIMoneyStatus;
class UnlockListPageScript;
struct PVEStageAnalysisInfo;

namespace gui {
class Grid;
class Label;
class Sprite;
}  // namespace gui

class ResultPageUI : public Component, public UIMsgListener {
public:
    // A campaign battle goes from INIT through the MISSION states; any other from INIT through the rewards to FINAL.
    enum class State {
        INIT = 0,
        BOSS = 6,
        ELIMINATE,
        PICKUP_COMBO,
        EQUIP,
        FINAL = 11,
        MISSION_REWARDS = 21,
        MISSION_STAR_SLOTS,
        MISSION_NEW_STARS,
        MISSION_COUNT_STARS,
        MISSION_CHEST,
        MISSION_TOTAL,
        MISSION_FINAL
    };

    static inline Ref<ResultPageUI> mInstance;
    // What the hub is to open after the next load; the loading screen reads and clears them.
    static inline bool IsGoToShop = false;
    static inline bool IsGoToIap = false;
    static inline bool IsGoToRookiePackage = false;
    static inline bool IsGoToExpertPackage = false;
    static inline bool IsGoToTrialWeaponBuy = false;
    // The words that the hangar greets him with, when the win moved its choice to the heroic difficulty by itself.
    static inline const char* HeroicNotice = nullptr;
    // Losses counted towards the shop's question, for the run of the program.
    static inline int mMissionFailTimeDuringAppRun = 2;
    // The store question after a loss: of a stronger weapon, or of armour in the words that fit what he wears; none
    // when nothing in the store would make him stronger.
    static const char* StoreQuestion(bool aboutArmour);
    // The gold he holds, with what this page still pays of the battle.
    static int64_t GoldToSpend();

    // The battle's controller calls this in every frame.
    void OnUpdate();
    bool IsFinished() const { return mState == State::FINAL || mState == State::MISSION_FINAL; }
    State Step() const { return mState; }
    int StarCount() const { return mStarCount; }
    void CheckMissionStarComplete();
    // The page looks for the reply itself.
    void ReceiveZyVoidDropMessage() {}

    void UnlockButtons();
    void OnClickButton(Ref<Object> button);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;
    void Exit();

    void Describe(Fields& f) override;
    void OnCreate() override;

private:
    // A reward that slides into the next free slot.
    struct Tile {
        void Describe(Fields& f);

        Ref<Object> Holder;
        Ref<gui::Label> Amount;
        bool shown = false;
    };

    static bool IsWon();
    static PVEStageAnalysisInfo& StageInfo();

    void InitResultPage();
    void InitBossResultPage(bool isSurvival);
    void TakeFirstWinReward();
    void ShowKilledEnemies();
    void SetMissionDescription();
    void ArrangeChestStars(const std::vector<int>& firstCompleted);
    void ShowStarsCounted(bool counted);
    void ExplainEmblem();
    void ShowChestOpen();
    void InitZyVoidRewardInfo();

    void ShowReward(State state);
    void UpdateTotalMoneyRewardEffect(int gold, int mithril);
    void SetTotalReward();
    void EnterMissionState(State state);
    void ShowMissionRewards();
    void ShowButtonsOnceTheStoryIsTold();
    void UpdateMissionState();
    void ShowDueTile();
    void OpenChest();
    std::vector<int> FirstCompletedRows() const;
    bool IsMainMissionComplete() const;
    void SwitchState();

    void Continue();
    void TryAgain();
    bool ShowUnlockPage();
    bool CheckLosePackagePush();
    void PayMainMissionReward();

    Ref<Object> NormalResultPage, BossResultPage;
    Ref<Object> WinTitle, LoseTitle;
    Ref<UnlockListPageScript> UnlockPage;
    Ref<UIMoneyStatus> MoneyStatus;
    Ref<Object> GoldMithrilStatus;
    Ref<gui::Label> TotalRewardMoney, TotalRewardMoneyEffect;
    Ref<Object> CoopMithrilRewardObj;
    Ref<gui::Label> CoopRewardMithril;
    Ref<Object> ButtonsObj, ContinueButton, TryAgainButton, BackButton, FBButton, TTButton;
    Tile BossReward, KillReward, PickupComboReward, EquipReward;
    std::vector<Ref<Object>> RewardInitPosition, RewardFinalPosition;
    Ref<Object> VoidRewardObj, VoidRewardTemplate;
    Ref<gui::Grid> VoidRewards;
    Ref<gui::Label> VoidGetString;
    std::vector<Ref<MissionResultUI>> m_MissionResults;  // the main mission first
    Ref<Object> MissionStarsObj;
    std::vector<Ref<gui::Sprite>> MissionStars, MissionStarEffects;
    Ref<gui::Sprite> TreasureIcon, TreasureEffect;
    Ref<Object> MithrilRewardObj, MithrilRewardTitles, MithrilRewardAlreadyGetTitles;
    Ref<gui::Label> MithirlRewardAmount;
    Ref<Object> BossInfoObject;
    Ref<gui::Sprite> BossIcon;
    Ref<gui::Label> BossName;
    Ref<Object> NoKillsNote;  // in place of an empty list of kills
    std::vector<Ref<Object>> RightColumnHeads;  // shown over the list's right column only when it holds a row
    Ref<Object> FirstWinReward;  // the gold of a boss's first defeat
    Ref<gui::Label> FirstWinRewardAmount;
    Ref<Object> FirstWinMithril;  // and its mithril, once every mission of the level is done
    Ref<gui::Label> FirstWinMithrilAmount;
    // The panel that shows where neither stars nor a defeated boss do: it says why. Where the stars of a level won
    // before come over it, the same words stand below the rewards instead.
    Ref<Object> Emblem, EmblemTitle;
    Ref<gui::Label> EmblemNote;
    Ref<Object> EmblemBelow, EmblemBelowTitle;
    Ref<gui::Label> EmblemBelowNote;
    Ref<Object> EnemyKillInfoTemplate, KillInfoInitPosition;
    std::vector<Ref<Object>> KillInfoPositions;
    // Where the buttons come, while the campaign's page counts.
    Ref<Object> CountingNote;

    bool mIsInited = false;
    State mState = State::INIT;
    float mStateStayedTime = 0;
    int mStarCount = 0;
    bool m_FirstTimeChestOpen = false;
    int mCurrentMoney = 0;  // counted up, and paid at the end of the flow
    int mRewardShowIndex = 0;
    ZyVoidDataManager::EZyVoidGetRewardState mNeedWaitZyVoidDrop{};
    int voidGetStringWaitingCount = 0;
    Timer addCountTimer{1, true};
    bool rateShowed = false;
    bool mHasLeft = false;
    bool mAskedForArmour = false;  // the store query spoke of armour, so the shop opens on it
    bool mLossCounted = false;     // a second Continue, after a question, counts the same loss no more
    bool mButtonsWaitForTheStory = false;
    Ref<gui::Label> mHeldNote;     // the panel's words, kept back while a tip's box stands over the page
};

}  // namespace zy
