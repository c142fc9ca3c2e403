// The hub's page on which the player picks a level of the campaign, from a ring of stage maps that turns by dragging.
#pragma once

#include <optional>
#include <vector>
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/menu_widgets.h"
#include "game/profile/difficult_mode.h"
#include "gui/tween.h"

namespace zy {

class MapPanelScript;

class MissionSelectUIScript : public Component, public UIMsgListener {
public:
    static constexpr const char* TEMPLATE_PATH = "UI/Menu/MissionUI/Prefab/MissionSelectUI";
    static constexpr int FIRST_STORY_LEVEL = 1;

    static inline Ref<MissionSelectUIScript> m_Instance;

    // Puts the loading screen up with the tips for that level.
    static void ShowLoadingPage(EDifficultMode diffMode, int mapID, int levelID);

    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ClickObject(Ref<Object> button);
    // Makes the offer that is due, which then starts the level; with none, starts it at once.
    void StartLevelOrOffer();
    // Starts the selected level.
    void OKClicked();
    void PushTrialWeapon();
    void PushItem();
    void LockMsg();
    void OnMsgButtonClick(UIMsg& whichMsg, UIMsg::UIMsgButton buttonId) override;
    // False keeps the partner who was picked from the friend list.
    void SetSoloPlay(bool isSolo) { m_IsSoloPlay = isSolo; }
    void SetMoneyStatusObjActive(bool active);

    Ref<MapPanelScript> GetCenterMapPanel() const { return m_PanelCenter; }
    // Judges every level's lock anew, and shows each stage's first story level.
    void RefreshMapPanels();
    void CalcMapPanelsPosition(bool setRotationImmediately);
    void StartTweenAlpha();
    void DragStart();
    // In design pixels.
    void Dragging(float delta);
    void DragStop();

    // The choice; -1 for none.
    EDifficultMode m_difficultMode = EDifficultMode::NORMAL;
    int m_SeletecedMapID = -1;
    int m_SeletecedLevelID = -1;

    // On the object that holds the whole page. The hub plays it, and switches that object off once it is out.
    Ref<gui::TweenPosition> Slide;
    Ref<gui::Label> m_OKLabel;
    // By stage.
    std::vector<Ref<MapPanelScript>> m_MapPanels;

private:
    void Init();
    bool HasChoice() const;
    Ref<MapPanelScript> PanelBesideChoice(int places) const;
    Object& PlaceOf(const MapPanelScript& panel) const;
    // 1 brings the next stage to the front, -1 the previous one, and 0 lets the ring swing back.
    void TurnRing(int stages);
    // A locked level's start button only asks whether to unlock everything: it stands greyed, with a lock.
    void ShowStartLocked(bool locked);

    // The places differ in their turn about the ring's axis.
    Ref<Object> PanelFrontPosition, PanelLeftPosition, PanelRightPosition, PanelBackPosition;
    Ref<Object> LeftAntiClockwisePosition, FrontClockwisePosition, FrontAntiClockwisePosition;
    Ref<Object> MapsPosition;
    Ref<Object> MoneyStatusObj;
    Ref<Object> m_MapsObj, m_MapPanelTemplate;
    Ref<gui::Grid> m_MapBarsObj;
    Ref<Object> m_MapBarTemplate;
    Ref<Object> m_OKButton, PreviousButton, NextButton;
    // The arrows, the stages' marks and the start button, which fade in with the front map.
    Ref<gui::TweenAlpha> Controls;
    float m_DragSpeed = 0.1f;
    float NotFrontPanelAlpha = 0.5f;

    std::vector<Ref<gui::Sprite>> m_MapBars;
    Ref<MapPanelScript> m_PanelLeft2, m_PanelLeft1, m_PanelCenter, m_PanelRight1, m_PanelRight2;
    float m_ControlFactor = 0;
    bool m_IsStartTweenPlayed = false;
    bool m_IsStartTweenFinised = false;
    bool m_IsSoloPlay = true;
    std::optional<bool> mStartShownLocked;
};

}  // namespace zy
