// The map in the corner of the screen, which turns round the player; and the still map of the pause menu.
#pragma once

#include <string>
#include <vector>

#include "game/hud/game_ui.h"

namespace zy {

class UIMiniMap;
class UIMiniMapViewClipping;
class UIScale;
struct RadarPoint;

namespace gui {
class TweenPosition;
}

class UIRadar : public GameUI {
public:
    // The battle's radar, never the pause menu's map.
    static inline Ref<UIRadar> mInstance;

    // Centres on the local player's present body.
    void Reset();
    // Takes the map and everything on it away for the rest of the level.
    void DisturbRadarByStory();
    void SetPowerUpRadar(bool isPowerUp);

    // The goal's arrow too, when asked for.
    void AddTargetEffect(const std::string& key, const Ref<Object>& goal, bool needArrow);
    // Shows a goal that has moved on.
    void RefreshTargetEffect(const std::string& key, Vector3 position);
    // Its point is gone: the next point of that key gets a new effect, and the reminders of this one go with it.
    void ForgetTargetEffect(const std::string& key);

    Vector2 TransformWorldPointToLocalPoint(Vector3 worldPoint) const;
    void MovePlayerTo(Vector3 point);
    void RotatePlayerTo(float angle);
    // True when the limit pinned the icon to the window's edge.
    bool MoveSpriteTo(const std::string& key, Vector3 point, bool limited);

    // Goes to the next zoom.
    void OnClickThumb(Ref<Object> button) override;
    void OnUIUpdate() override;
    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;

    Ref<UIMiniMap> m_UIMiniMap;
    bool IsForPVP = false;
    bool IsForBombStreak = false;
    bool IsForRebirth = false;

private:
    using Keys = std::vector<std::string>;

    void LoadMap();
    Ref<Object> LaunchTargetEffect(const std::string& key, Vector3 position, const Ref<Object>& goal = nullptr);
    // Each adds the keys of its icons.
    void ShowPartners(Keys& keys);
    void ShowRadarPoints(Keys& keys);
    void ShowPickups(Keys& keys);
    void ActivateIcon(const RadarPoint& point);
    void Scan();
    void RefreshEnemies();

    // The versus modes. The respawn page answers false once it has closed.
    void ShowFlag(Keys& keys);
    bool UpdateRespawnPage(Keys& keys);
    void ShowRemotePlayers(Keys& keys);
    void RefreshRemotePlayers();
    void UpdateStrikePage();
    void SpecialForKOH_Domination(Keys& keys);
    void UpdateMutantClock();

    Ref<UIMiniMapViewClipping> m_UIMiniMapViewClipping;
    Vector2 m_PlayerViewField{200, 200};
    Ref<Object> m_UIMiniMapPanel;
    Ref<UIScale> m_MapScale;
    Ref<gui::TweenPosition> m_ScanningLine;  // it also times the scans
    Ref<Object> m_MapContainer;
    bool m_IsForPauseMenu = false;
    Ref<Object> TargetEffects;
    Ref<Object> TargetEffectTemplate;
    Ref<Object> TargetIndication;
    Ref<Object> MutantTimeObj;

    Vector3 m_WorldTopLeft;
    Vector3 m_WorldBottomRight;
    Ref<Object> mLocalPlayer;
    Keys mTargetEffectKeys;
    Keys mEnemyKeyList;
    Keys mRemotePlayerKeyList;
    bool mIsRefreshEnemy = true;  // the next scan is armed
    bool mJammed = false;
};

}  // namespace zy
