// The map of one stage, with its level buttons and what there is to know of the selected level.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/menu_widgets.h"
#include "game/profile/difficult_mode.h"
#include "gui/event_listener.h"

namespace zy {

class LevelButtonScript;
class MapPanelScript;

namespace gui {
class Panel;
class TweenAlpha;
class TweenTransform;
}  // namespace gui

// The objectives of a story level, a row for each, with their rewards.
class MissionIntroScript : public Component {
public:
    void Describe(Fields& f) override;
    void SetMissionDescription(int mapID);
    // 0 once every objective is met.
    int GetAllStarReward() const { return mAllStarReward; }

private:
    std::vector<Ref<gui::Label>> m_MissionSummaryArray;
    std::vector<Ref<gui::Sprite>> m_MissionStarsArray;
    std::vector<Ref<gui::Sprite>> m_MissionRewardCurrencys;
    std::vector<Ref<gui::Label>> m_MissionRewards;
    int mAllStarReward = 0;
};

// Switches between the normal and the heroic campaign.
class DifficultySelectScript : public Component, public gui::PointerHandler {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnClick() override;

private:
    void Show(EDifficultMode mode);

    Ref<gui::Label> Label;
    std::vector<Ref<gui::Sprite>> Icons;  // by difficulty
    Ref<MapPanelScript> m_ParentMapPanel;
};

class MapPanelScript : public Component, public gui::PointerHandler, public UIMsgListener {
public:
    void Describe(Fields& f) override;
    void Init(int mapID);
    bool IsComingSoon() const;

    // Deselects them all.
    void CancelLevelButtons();
    void SelectLevelButton();
    // None for a level that has no button.
    Ref<LevelButtonScript> ChosenLevelButton() const;
    void RefreshLevels();
    void ResetMissionInfos(int stageID, int subStageID);
    // "Stage 1 - 2", as the panel heads a level's objectives.
    static std::string LevelTitle(int stage, int level);
    void ChangeDifficulty(EDifficultMode diffMode);

    // Only the panel in front takes drags and has the difficulty switch.
    void SetInFront(bool inFront);
    float Opacity() const;
    // Cuts the opening fade short.
    void SetOpacity(float alpha);
    // Of the panel and of its picture, which fade in apart.
    void SetAlphas(float alpha);
    void ShowPicture();
    void SetTweenAlphaAtStart(float delay, float alpha);

    // The panel goes between two places of the ring by a factor, and then swings to the one where it rests.
    void DragStart(Object& from, Object& to, float factor);
    void Dragging(float factor);
    void DragStop(Object& place);
    Ref<gui::TweenTransform> GetTweenTransform() const { return m_TweenTransform; }

    void OnPress(bool pressed) override;
    void OnDrag(Vector2 screenDelta) override;
    void OnButtonClick(Ref<Object> button);
    void OnButtonPressed(Ref<Object> button, bool pressed);
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;

    int m_MapID = 0;
    std::vector<Ref<LevelButtonScript>> m_LevelButtons;  // by sub-stage

private:
    void CreatePicture();
    void ShowGoldHint(int stageID);
    void ShowMaterialHint(int stageID, int subStageID);
    void ClearGoldHint();
    void ClearMaterialHint();

    Ref<gui::Panel> m_Panel;
    Ref<gui::TweenTransform> m_TweenTransform;
    Ref<gui::TweenAlpha> m_PanelTweenAlpha, m_MapSpriteTweenAlpha;
    Ref<gui::Grid> m_LevelButtonsObj;
    Ref<Object> m_LevelButtonsTemplate;
    Ref<gui::Sprite> StatusSprite;
    Ref<gui::Label> StageName, m_TitleLabel, m_StoryLabel, StarCount;
    Ref<MissionIntroScript> Objectives;
    Ref<DifficultySelectScript> DifficultySelection;
    Ref<Object> SummonPartnerPage, OfflinePartnerButton, OnlineLobbyButton;
    Ref<Object> OfflinePartnerHighlight, OnlineLobbyHighlight;
    Ref<Object> BestRecordInfo, LevelTotalRewardObj;
    std::optional<Vector3> mRecordPlace;  // where the template has the record, under the partner page
    Ref<gui::Label> BestRecordValue, LevelRewardLabel;
    Ref<gui::Grid> GoldHintObject, MaterialHintObject;
    Ref<Object> GoldHintTemplate, MaterialHintTemplate;

    Ref<Object> m_MapImage;
};

}  // namespace zy
