/*
 * Keeps a map of the level with marks for the player, partners, goals, pickups and enemies, and
 * launches the markers over goals. Each frame OnUIUpdate hands one list of keys through the Show
 * methods, which create, move and list their marks by key; marks whose key was not listed are then
 * removed. Enemy marks are placed by a scan once in a sweep and live on through mEnemyKeyList in
 * between. LoadMap has to set the world corners before a mark is placed, as the step from world to
 * map rests on them. The same class serves the pause menu, whose map does not follow the player.
 */
#include "game/hud/ui_radar.h"

#include "engine/core/scene.h"
#include "game/enemies/enemy.h"
#include "game/frame/radar_point.h"
#include "game/frame/tag_name.h"
#include "game/hud/hud_context.h"
#include "game/hud/indication_effect.h"
#include "game/hud/level_map.h"
#include "game/hud/mini_map.h"
#include "game/hud/radar_target_effect.h"
#include "game/missions/kinds/kill_missions.h"
#include "game/missions/random_pick_up_manager_script.h"
#include "game/player/remote_player.h"
#include "game/skills/dynamic_pick_up_script.h"
#include "game/skills/player_skill.h"
#include "gui/gui.h"

namespace zy {

using namespace HudContext;

ZY_COMPONENT(UIRadar);

namespace {

constexpr const char* PLAYER_KEY = "Player";
constexpr float MAP_ALPHA = 0.6f;
constexpr float SWEEP_REACH = 0.45f;  // of the view's height, up and down
constexpr float SCAN_MOMENT = 0.75f;  // of a sweep
constexpr float SWEEP_SECONDS = 1.5f;
constexpr float POWER_UP_SWEEP_SECONDS = 0.75f;
constexpr float BOSS_ICON_SIZE = 80;

// MISSION_ENEMY_AREA is not in the table because its ring needs a size worked out from the area;
// ActivateIcon handles it apart. A tag found in neither place gets no mark.
constexpr std::pair<const char*, const char*> ICON_TYPES_BY_TAG[] = {
    {TagName::MISSION_DESTINATION, UIMiniMap::TYPE_QUEST_TARGET},
    {TagName::MISSION_PROTECTED_ITEM, UIMiniMap::TYPE_QUEST_PROTECT},
    {TagName::MISSION_BOMB, UIMiniMap::TYPE_QUEST_BOMB},
    {TagName::MISSION_ENEMY_BASE, UIMiniMap::TYPE_QUEST_TARGET},
    {TagName::PICKUP_VEHICLE, UIMiniMap::TYPE_PICKUP_VEHICLE},
    {TagName::PVP_DOMINATION_POINT, UIMiniMap::TYPE_DOMINATION_POINT_KEY},
    {TagName::MISSION_ACTION_BOSS, UIMiniMap::TYPE_QUEST_BOSS},
};

// Co-op is asked first, and there the final boss has a sub-stage of its own while the other modes
// use 0.
const LevelConfig* CurrentLevelConfig() {
    const UserState& profile = DeviceProfile();
    const GameMode& mode = CurrentMode();
    if (mode.IsCoopMode()) {
        const int subStage = mode.ModePlay == Mode::BOSS_FINAL ? Global::BOSS_FINAL_SUB_STAGE_ID : 0;
        return profile.GetLevelConfig(profile.GetSelectedNetIndex(), subStage);
    }
    return mode.IsVSMode() ? profile.GetVSLevelConfig(0, profile.GetSelectedNetIndex())
                           : profile.GetCurrentLevelConfig();
}

// Whether an area to clear is marked on that spot too, as a ring is, beside what it keeps.
bool IsAnArea(const Ref<Object>& goal) {
    // Points are compared by the object they stand on, not by key, so a ring is found even if it
    // is listed under another key than the goal's.
    if (!goal || !World()) return false;
    for (const Ref<RadarPoint>& point : World()->GetRadarPointList()) {
        if (point && point->Transform == goal && point->Tag == TagName::MISSION_ENEMY_AREA) return true;
    }
    return false;
}

}  // namespace

void UIRadar::Describe(Fields& f) {
    f("m_UIMiniMap", m_UIMiniMap).Required();
    f("m_UIMiniMapViewClipping", m_UIMiniMapViewClipping).Required();
    f("m_PlayerViewField", m_PlayerViewField);
    f("m_UIMiniMapPanel", m_UIMiniMapPanel);
    f("m_MapScale", m_MapScale).Required();
    f("m_ScanningLine", m_ScanningLine).Required();
    f("m_MapContainer", m_MapContainer).Required();
    f("m_IsForPauseMenu", m_IsForPauseMenu);
    f("TargetEffects", TargetEffects);
    f("TargetEffectTemplate", TargetEffectTemplate);
    f("TargetIndication", TargetIndication);
    f("MutantTimeObj", MutantTimeObj);
    f("IsForPVP", IsForPVP);
    f("IsForBombStreak", IsForBombStreak);
    f("IsForRebirth", IsForRebirth);
}

void UIRadar::OnCreate() {
    // The pause menu's radar leaves mInstance alone, so the radar used in play is not replaced by
    // it.
    if (!m_IsForPauseMenu) mInstance = this;
    if (m_UIMiniMapPanel) AddButtonListener(m_UIMiniMapPanel);
}

void UIRadar::Start() {
    // The line runs the same way above and below the centre: with a view 200 high it goes from y =
    // 90 to y = -90.
    m_ScanningLine->from = {0, m_PlayerViewField.y * SWEEP_REACH, 0};
    m_ScanningLine->to = -m_ScanningLine->from;
    m_UIMiniMap->ActivateSpriteIfNot(PLAYER_KEY, UIMiniMap::TYPE_PLAYER_KEY);
    LoadMap();
    SetShown(MutantTimeObj, CurrentMode().IsBossVSPlayer());
}

// The picture is given the mini map's own size, the same size by which
// TransformWorldPointToLocalPoint scales, so marks fall on the right spot of the drawing.
void UIRadar::LoadMap() {
    const LevelMap map = LevelMap::Of(CurrentLevelConfig());
    m_WorldTopLeft = map.topLeft;
    m_WorldBottomRight = map.bottomRight;
    gui::TextureWidget& picture = *Object::Create("Map", m_MapContainer)->AddComponent<gui::TextureWidget>();
    picture.texture = map.picture;
    picture.SetSize(ToInt(m_UIMiniMap->GetMapSize().x), ToInt(m_UIMiniMap->GetMapSize().y));
    picture.SetAlpha(MAP_ALPHA);
}

// Runs again in each frame for as long as no player is known, so the radar picks him up once he
// exists.
void UIRadar::Reset() {
    const Ref<LocalPlayer> player = Soldier();
    mLocalPlayer = player ? player->GetTransform() : nullptr;
    if (player) SetPowerUpRadar(player->GetSkills().GetSkill(SkillsType::RADAR_RANGE_ENLARGE) > 0);
}

// A jammed radar goes dark, blips and sweep with the map, and stays so.
void UIRadar::DisturbRadarByStory() {
    m_MapContainer->SetActive(false);
    // Makes OnUIUpdate return at once; without it the next frame would put the marks back.
    mJammed = true;
    m_UIMiniMap->RemoveAllSprite();
    m_UIMiniMapViewClipping->Owner().SetActive(false);
}

// Scan follows the sweep line, so halving its time from 1.5 to 0.75 seconds also doubles how often
// remote players are refreshed. The bomb strike and rebirth pages get the faster sweep but keep
// their map scale.
void UIRadar::SetPowerUpRadar(bool isPowerUp) {
    if (!IsForPVP) return;
    m_ScanningLine->duration = isPowerUp ? POWER_UP_SWEEP_SECONDS : SWEEP_SECONDS;
    if (!IsForBombStreak && !IsForRebirth) m_MapScale->SetPowerUpScale(isPowerUp);
}

void UIRadar::OnClickThumb(Ref<Object> button) {
    if (button == m_UIMiniMapPanel) m_MapScale->NextScale();
}

// A marker looks as the mark on the radar that it flies to: on 5-4 the bearer's marker and the pods' were one yellow
// diamond, and a player who had seen it over the bearer in the opening shot walked to the pods' for the bearer. A goal
// with no mark of its own keeps the template's picture, and so does an area, whose mark is drawn as large as it is,
// and so does what a ring keeps: its shield, at the screen's edge, read as the shield that he picks up.
Ref<Object> UIRadar::LaunchTargetEffect(const std::string& key, Vector3 position, const Ref<Object>& goal) {
    const Ref<Object> effect = gui::AddCell(*TargetEffectTemplate, *TargetEffects);
    const Ref<RadarTargetEffect> marker = effect->GetComponent<RadarTargetEffect>();
    // A ring can be missed in two ways: the first test finds one under this very key, the second
    // one that another point has put on the same object.
    const bool point =
        m_UIMiniMap && !m_UIMiniMap->HasKeyAndType(key, UIMiniMap::TYPE_QUEST_ENEMY_AREA) && !IsAnArea(goal);
    const Ref<gui::Sprite> mark = point ? m_UIMiniMap->GetSprite(key) : nullptr;
    const Ref<gui::Sprite> picture = marker->Icon ? marker->Icon.As<gui::Sprite>() : nullptr;
    if (mark && picture) picture->SetSpriteName(mark->SpriteName());
    marker->Init(key, position, goal);
    return effect;
}

// Unlike AddTargetEffect, this neither registers the marker with the world nor notes its key,
// which is why ForgetTargetEffect has to look for it among the children.
void UIRadar::RefreshTargetEffect(const std::string& key, Vector3 position) { LaunchTargetEffect(key, position); }

// A reminder is registered nowhere, so the world's removal of the point does not reach it: waiting at the screen's edge
// it would point back at a ring already reached.
void UIRadar::ForgetTargetEffect(const std::string& key) {
    // Once the key is gone, ShowRadarPoints launches a new marker if a point of that key is still
    // listed or comes back.
    std::erase(mTargetEffectKeys, key);
    if (!TargetEffects) return;
    for (const Ref<RadarTargetEffect>& effect : TargetEffects->GetComponentsInChildren<RadarTargetEffect>()) {
        if (effect->Key() == key) effect->SelfDestroy();
    }
}

void UIRadar::AddTargetEffect(const std::string& key, const Ref<Object>& goal, bool needArrow) {
    if (m_IsForPauseMenu) return;
    const Vector3 position = goal->Position();
    World()->RemoveIndication(key);  // what is left of an earlier point of that key
    World()->AddRadarEffect(key, *LaunchTargetEffect(key, position, goal)->GetComponent<RadarTargetEffect>());
    if (needArrow) {
        IndicationEffect& arrow = *gui::AddCell(*TargetIndication, *TargetEffects)->GetComponent<IndicationEffect>();
        arrow.Init(key, position);
        World()->AddIndication(key, arrow);
    }
    // Noted so that ShowRadarPoints, which runs each frame, launches one marker for the key and
    // not one per frame.
    mTargetEffectKeys.push_back(key);
}

// Scales linearly from the world's x and z to the map, ignoring height; the two corners must
// differ in both x and z. With corners (-100, 100) and (100, -100) in x and z and a map of 400 by
// 400, the point (50, 50) has offset (150, -50) and extent (200, -200), so it lies 300 right of
// the top left point and 100 below it. Points outside the corners are not held back here.
Vector2 UIRadar::TransformWorldPointToLocalPoint(Vector3 worldPoint) const {
    const Vector3 offset = worldPoint - m_WorldTopLeft;
    const Vector3 extent = m_WorldBottomRight - m_WorldTopLeft;
    const Vector2 size = m_UIMiniMap->GetMapSize();
    return m_UIMiniMap->GetMapTopLeftPoint() + Vector2{offset.x / extent.x * size.x, -offset.z / extent.z * size.y};
}

void UIRadar::MovePlayerTo(Vector3 point) {
    MoveSpriteTo(PLAYER_KEY, point, false);
    if (!m_IsForPauseMenu) m_UIMiniMapViewClipping->MoveClippingTo(TransformWorldPointToLocalPoint(point));
}

void UIRadar::RotatePlayerTo(float angle) {
    m_UIMiniMap->UpdateSpriteAngle(PLAYER_KEY, angle);
    if (!m_IsForPauseMenu) m_UIMiniMapViewClipping->RotateClippingTo(angle);
}

// Returns true if the limit shifted the mark, that is, if its real place lies outside the view.
// The limit needs the current scale because zooming changes how much of the map the view covers.
bool UIRadar::MoveSpriteTo(const std::string& key, Vector3 point, bool limited) {
    const Vector2 place = TransformWorldPointToLocalPoint(point);
    const Vector2 shown =
        limited ? m_UIMiniMapViewClipping->LimitSpritePosInClipping(place, m_MapScale->CurrScale().XY()) : place;
    m_UIMiniMap->UpdateSpritePos(key, shown);
    return shown != place;
}

void UIRadar::OnUIUpdate() {
    if (mJammed) return;
    const GameMode& mode = CurrentMode();
    // The player's mark is activated once, in Start, so its key has to be in the list from the
    // outset or RemoveSpriteWithout would drop it for good.
    Keys keys{PLAYER_KEY};
    if (!mLocalPlayer) Reset();
    if (mLocalPlayer && World()) {
        MovePlayerTo(mLocalPlayer->Position());
        RotatePlayerTo(mLocalPlayer->EulerAngles().y);
        if (mode.IsCoopMode()) ShowPartners(keys);
        ShowRadarPoints(keys);
        ShowPickups(keys);
        if (mode.ModePlay == Mode::VS_CTF_TDM) ShowFlag(keys);
        // Returning here also skips RemoveSpriteWithout, so the marks on the map stay as they are
        // for this frame.
        if (IsForRebirth && !UpdateRespawnPage(keys)) return;
        if (IsForPVP) ShowRemotePlayers(keys);
        Scan();
        // Added in each frame, not just after a scan, or the blips would vanish between sweeps. It
        // follows Scan so that marks made in this frame are kept too.
        keys.insert(keys.end(), mEnemyKeyList.begin(), mEnemyKeyList.end());
        if (IsForBombStreak) UpdateStrikePage();
    }
    if (mode.IsVSMode()) SpecialForKOH_Domination(keys);
    m_UIMiniMap->RemoveSpriteWithout(keys);
    if (mode.IsBossVSPlayer()) UpdateMutantClock();
}

void UIRadar::ShowPartners(Keys& keys) {
    // Last frame's keys are listed once more, so a partner who dies in frame 10 keeps his mark,
    // unmoved, through that frame and loses it in frame 11.
    for (const std::string& lastFrames : std::exchange(mRemotePlayerKeyList, {})) keys.push_back(lastFrames);
    for (const Ref<RemotePlayer>& partner : World()->GetRemotePlayers()) {
        if (partner->State == Player::DEAD_STATE || partner->HasLeavedGame()) continue;
        const std::string key = std::to_string(partner->GetChannelID());
        m_UIMiniMap->ActivateSpriteIfNot(key, UIMiniMap::TYPE_PARTNER_KEY);
        MoveSpriteTo(key, partner->GetPosition(), !m_IsForPauseMenu);
        m_UIMiniMap->UpdateSpriteAngle(key, partner->GetTransform()->EulerAngles().y);
        mRemotePlayerKeyList.push_back(key);
        keys.push_back(key);
    }
}

void UIRadar::ActivateIcon(const RadarPoint& point) {
    for (const auto& [tag, type] : ICON_TYPES_BY_TAG) {
        if (point.Tag == tag) m_UIMiniMap->ActivateSpriteIfNot(point.Key, type);
    }
    if (point.Tag != TagName::MISSION_ENEMY_AREA) return;
    if (const auto area = point.Transform->GetComponent<MissionEnemiesAreaScript>()) {
        // Map pixels per world unit, taken from the width. With a map 400 wide over a world 200
        // wide it is 2, so a Distance of 15 gives a ring 2 * 15 * 2 = 60 across.
        const float mapUnits = m_UIMiniMap->GetMapSize().x / (m_WorldBottomRight.x - m_WorldTopLeft.x);
        const float diameter = 2 * static_cast<float>(area->Distance) * mapUnits;
        m_UIMiniMap->ActivateSpriteIfNot(point.Key, UIMiniMap::TYPE_QUEST_ENEMY_AREA, diameter);
    }
}

void UIRadar::ShowRadarPoints(Keys& keys) {
    for (const Ref<RadarPoint>& point : World()->GetRadarPointList()) {
        // A point whose object is gone lists no key, so its mark is removed at the end of the
        // frame.
        if (!point->Transform) continue;
        const Vector3 position = point->Transform->Position();
        // Has to come before AddTargetEffect, which copies the picture of the mark made here onto
        // the marker.
        ActivateIcon(*point);
        if (!Contains(mTargetEffectKeys, point->Key)) AddTargetEffect(point->Key, point->Transform, point->NeedArrow);
        MoveSpriteTo(point->Key, position, !m_IsForPauseMenu);
        // A picture stays upright while the map turns.
        if (!m_IsForPauseMenu) m_UIMiniMap->UpdateSpriteAngle(point->Key, mLocalPlayer->EulerAngles().y);
        keys.push_back(point->Key);
    }
}

void UIRadar::ShowPickups(Keys& keys) {
    if (!RandomPickUpManagerScript::instance) return;
    for (const Ref<DynamicPickUpScript>& point : RandomPickUpManagerScript::instance->GetAvailablePickupPoints()) {
        if (!point->isHasItem() || !point->mItem) continue;
        // The item's name is part of the key, so when an item of another name appears at the same
        // point it gets a new mark and the old one goes.
        const std::string key = point->Owner().Name() + point->mItem->Name();
        m_UIMiniMap->ActivateSpriteIfNot(key, UIMiniMap::TYPE_PICKUP_POINT_KEY);
        // Not limited to the view: a far pickup slides out of sight, where goals and partners wait
        // at the edge.
        MoveSpriteTo(key, point->mItem->Position(), false);
        // Upright like the radar points: a cross turned with the map would read as another mark.
        if (!m_IsForPauseMenu) m_UIMiniMap->UpdateSpriteAngle(key, mLocalPlayer->EulerAngles().y);
        keys.push_back(key);
    }
}

// Once in each sweep; the pause menu's map is always up to date.
void UIRadar::Scan() {
    const bool swept = m_ScanningLine->Factor() > SCAN_MOMENT;
    // True in the first frame past the moment, then not until the line has been back at or below
    // it. With factors 0.70, 0.76, 0.90 and 0.10, the first arms the flag, the second scans and
    // clears it, the third does nothing and the last arms it again. The exchange must stand left
    // of the &&, or it would be skipped while swept is false and never arm.
    const bool due = std::exchange(mIsRefreshEnemy, !swept) && swept;
    if (!due && !m_IsForPauseMenu) return;
    if (IsForPVP) {
        RefreshRemotePlayers();
    } else {
        RefreshEnemies();
    }
}

void UIRadar::RefreshEnemies() {
    // Enemies that no longer qualify are not listed again, so OnUIUpdate drops their marks in this
    // same frame.
    mEnemyKeyList.clear();
    for (const Ref<Enemy>& enemy : World()->GetEnemies()) {
        if (!enemy->InPlayingState() && !enemy->IsIn(Enemy::GRAVEBORN_STATE())) continue;
        // Bosses get a fixed size; no value leaves the size to the mini map.
        const auto size = Enemy::IsBoss(enemy->EnemyType) ? std::optional(BOSS_ICON_SIZE) : std::nullopt;
        // The enemy's name is the key, so two enemies of one name would share a single mark.
        m_UIMiniMap->ActivateSpriteIfNot(enemy->Name, UIMiniMap::TYPE_ENEMY_KEY, size);
        MoveSpriteTo(enemy->Name, enemy->GetPosition(), false);
        mEnemyKeyList.push_back(enemy->Name);
    }
}

}  // namespace zy
