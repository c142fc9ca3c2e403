// What the battle's HUD and the result page show.
#include <fmt/core.h>
#include <cmath>
#include <algorithm>
#include <optional>

#include "base/text.h"
#include "game/frame/tag_name.h"
#include "game/frame/radar_point.h"
#include "engine/core/scene.h"
#include "drive/script.h"
#include "game/companions/zy_void_response_data.h"
#include "base/enum_names.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/physics_layer.h"
#include "game/frame/game_world.h"
#include "game/hud/mini_map.h"
#include "game/player/local_player.h"
#include "game/hud/mission_details_hud.h"
#include "game/hud/result_page_ui.h"
#include "game/hud/state_aim.h"
#include "game/hud/hud_base.h"
#include "game/hud/panel_gives_way.h"
#include "engine/host/screen.h"
#include "drive/battle_picture.h"
#include "game/hud/state_item.h"
#include "game/hud/item_tween.h"
#include "game/hud/skill_hud_manager.h"
#include "game/hud/state_skill.h"
#include "gui/event_listener.h"
#include "gui/sprite.h"
#include "game/hud/ui_radar.h"
#include "game/fx/screen_blood_script.h"
#include "engine/render/renderer.h"
#include "game/hud/user_state_ui.h"
#include "gui/gui.h"
#include "gui/layers.h"

namespace zy {
namespace {

// yes while the crosshair holds a unit.
std::string Assist() { return StateAim::mInstance && StateAim::mInstance->HasAimAssisted() ? "yes" : "no"; }
ZY_SCRIPT_KEY("assist", Assist);

// The unit the crosshair holds, as KIND@DISTANCE (metres from the soldier), followed by " behind NAME" when the line
// from the lens to its aim point passes through something he protects; none while it holds nothing.
std::string Assisted() {
    const Ref<GameUnit> target = StateAim::mInstance ? StateAim::mInstance->GetAssistedTarget() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    if (!target || !camera || !GameApp::GetInstance().GetGameWorld() || !GameApp::GetInstance().GetGameWorld()->GetLocalPlayer()) return "none";
    const Ref<Enemy> enemy = target.As<Enemy>();
    std::string text = fmt::format("{}@{:.1f}", enemy ? EnumName(enemy->EnemyType) : std::string("unit"),
                                   Distance(GameApp::GetInstance().GetGameWorld()->GetLocalPlayer()->GetPosition(), target->GetPosition()));
    const Vector3 eye = camera->Owner().Position();
    const Vector3 point = enemy ? enemy->GetColliderCenterPosition() : target->GetPosition();
    const auto hit = Physics::Raycast({eye, (point - eye).Normalized()}, Distance(eye, point),
                                      MaskOf(PhysicsLayer::PROTECTED_ITEM));
    if (hit) text += " behind " + hit->collider->Owner().Name();
    return text;
}
ZY_SCRIPT_KEY("assisted", Assisted);

// Where the crosshair's held point lies in the picture, as X Y in shares of it from its bottom left; none while it
// holds nothing.
std::string LockAt() {
    if (!StateAim::mInstance || !StateAim::mInstance->HasAimAssisted()) return "none";
    const Vector3 point = StateAim::mInstance->AssistedAimPositionInViewport();
    return fmt::format("{:.2f} {:.2f}", point.x, point.y);
}
ZY_SCRIPT_KEY("lockat", LockAt);

// Where the lock's mark is drawn on the screen, as X Y in shares of it from its bottom left, then `off` how far, in the
// same shares, it lies from the point the crosshair holds as the picture on the screen shows it (a level's camera shot
// while it runs): `none` while no mark is drawn.
struct DrawnLock {
    Vector2 mark;
    float off;
};

std::optional<DrawnLock> LockDrawn() {
    const StateAim* aim = StateAim::mInstance.Get();
    const Ref<Camera> lens = Camera::Main();
    const Ref<Camera> picture = ShowingTheBattle();
    const Ref<Object> lock = aim ? aim->Owner().FindDescendant("LockOn") : nullptr;
    if (!aim || !aim->HasAimAssisted() || !lock || !lock->ActiveInHierarchy() || !lens || !picture) return std::nullopt;
    const std::optional<Rect> drawn = PanelGivesWay::ScreenRect(*lock);
    if (!drawn) return std::nullopt;
    const Vector2 mark{(drawn->x + drawn->width / 2) / static_cast<float>(Screen::Width()),
                       (drawn->y + drawn->height / 2) / static_cast<float>(Screen::Height())};
    const Vector3 held = picture->WorldToViewportPoint(lens->ViewportToWorldPoint(aim->AssistedAimPositionInViewport()));
    return DrawnLock{mark, Distance(mark, Vector2{held.x, held.y})};
}

std::string LockMark() {
    const std::optional<DrawnLock> drawn = LockDrawn();
    return drawn ? fmt::format("{:.2f} {:.2f} off {:.2f}", drawn->mark.x, drawn->mark.y, drawn->off) : "none";
}
ZY_SCRIPT_KEY("lockmark", LockMark);

// The same `off` alone, -1 while no mark is drawn.
std::string LockOff() {
    const std::optional<DrawnLock> drawn = LockDrawn();
    return drawn ? fmt::format("{:.2f}", drawn->off) : "-1";
}
ZY_SCRIPT_KEY("lockoff", LockOff);

// Every enemy in play with the point of it that the crosshair aims at, in the picture, as KIND:X,Y (shares of it from
// its bottom left; "behind" for one behind the lens), and its distance from the soldier.
std::string Onscreen() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!camera || !world || !world->GetLocalPlayer()) return "";
    std::vector<std::string> found;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->InPlayingState()) continue;
        const Vector3 point = camera->WorldToViewportPoint(enemy->GetColliderCenterPosition());
        const float distance = Distance(world->GetLocalPlayer()->GetPosition(), enemy->GetPosition());
        found.push_back(point.z > 0 ? fmt::format("{}:{:.2f},{:.2f}@{:.1f}", EnumName(enemy->EnemyType), point.x, point.y, distance)
                                    : fmt::format("{}:behind@{:.1f}", EnumName(enemy->EnemyType), distance));
    }
    return Join(found, " ");
}
ZY_SCRIPT_KEY("onscreen", Onscreen);

// How far the radar's map is turned, in whole degrees from 0 to 359; none without a radar.
std::string Radar() {
    if (!UIRadar::mInstance) return "none";
    const float turn = UIRadar::mInstance->m_UIMiniMap->Owner().Parent()->LocalEulerAngles().z;
    return std::to_string((static_cast<int>(std::lround(turn)) % 360 + 360) % 360);
}
ZY_SCRIPT_KEY("radar", Radar);

// The icons of the buff bar.
std::string Buffs() {
    const Ref<Object> grid = HUDBase::instance ? HUDBase::instance->Owner().FindDescendant("BuffGrid") : nullptr;
    return std::to_string(grid ? grid->ChildCount() : 0);
}
ZY_SCRIPT_KEY("buffs", Buffs);

// The ids of the item bar's buttons, left to right; none when it has no button left.
std::string ItemBar() {
    const Ref<HUDBase> hud = HUDBase::instance;
    if (!hud || !hud->m_StateItem) return "";
    std::vector<std::string> ids;
    for (const int id : hud->m_StateItem->GetRemainedItemArray()) ids.push_back(std::to_string(id));
    return ids.empty() ? "none" : Join(ids, ",");
}
ZY_SCRIPT_KEY("itembar", ItemBar);

// Whether the item bar, or its tab while the bar is away, stands on the screen: `yes`, `no`, or `none` without it.
std::string ItemBarUp() {
    const Ref<ItemTween> bar = ItemTween::GetInstance();
    if (!bar || !bar->Owner().Parent()) return "none";
    return bar->Owner().Parent()->ActiveInHierarchy() ? "yes" : "no";
}
ZY_SCRIPT_KEY("itembarup", ItemBarUp);

// The result page's step (0 at its start, 11 or 27 when it has finished) and its stars; none without a page.
std::string ResultStep() {
    return ResultPageUI::mInstance ? std::to_string(static_cast<int>(ResultPageUI::mInstance->Step())) : "none";
}
ZY_SCRIPT_KEY("result", ResultStep);

// How full the mission panel's bar is, in whole per cent, while he stands in a ring that he has to hold; -1 while
// it is hidden.
std::string HoldBar() {
    const Ref<MissionDetailsHUD> panel = Scene::FindComponent<MissionDetailsHUD>();
    const Ref<Object> bar = panel ? panel->Owner().FindDescendant("Progress") : nullptr;
    const Ref<Object> fill = bar ? bar->FindDescendant("Fill") : nullptr;
    const Ref<gui::Sprite> sprite = fill ? fill->GetComponent<gui::Sprite>() : nullptr;
    if (!sprite || !bar->ActiveInHierarchy()) return "-1";
    return std::to_string(static_cast<int>(std::lround(sprite->FillAmount() * 100)));
}
ZY_SCRIPT_KEY("holdbar", HoldBar);

// How full the goal line's bar is, in whole per cent; -1 without a mission panel.
std::string GoalBar() {
    const Ref<MissionDetailsHUD> panel = Scene::FindComponent<MissionDetailsHUD>();
    const Ref<Object> bar = panel ? panel->Owner().FindDescendant("MainProgress") : nullptr;
    const Ref<gui::Sprite> sprite = bar ? bar->GetComponent<gui::Sprite>() : nullptr;
    return sprite ? std::to_string(static_cast<int>(std::lround(sprite->FillAmount() * 100))) : "-1";
}
ZY_SCRIPT_KEY("goalbar", GoalBar);

// The first shown skill button: "ready" or "waiting", its icon's fill in per cent (with "inverted" while it grows
// back) and whether a pointer reaches it; none while no skill button is shown.
std::string SkillButton() {
    const Ref<HUDBase> hud = HUDBase::instance;
    if (!hud || !hud->m_SkillHUDManager) return "none";
    for (const Ref<StateSkill>& button : hud->m_SkillHUDManager->m_SkillList) {
        if (!button || !button->Owner().ActiveInHierarchy()) continue;
        const Ref<Object> icon = button->Owner().FindDescendant("Icon");
        const Ref<gui::Sprite> sprite = icon ? icon->GetComponent<gui::Sprite>() : nullptr;
        const Ref<gui::HitBox> box = button->Owner().GetComponent<gui::HitBox>();
        return fmt::format("{} fill={}{} touch={}", button->IsSkillCoolDown() ? "ready" : "waiting",
                           sprite ? std::lround(sprite->FillAmount() * 100) : -1,
                           sprite && sprite->invert ? " inverted" : "", box && box->Enabled() ? "yes" : "no");
    }
    return "none";
}
ZY_SCRIPT_KEY("skillbutton", SkillButton);

// The goals a mission marks on the maps: a place to reach or to clear, what he protects, a bomb, a base.
bool IsGoalIcon(const std::string& name) {
    return name == "QuestTarget" || name == "QuestEnemyArea" || name == "QuestProtect" || name == "QuestBomb";
}

bool IsGoalTag(const std::string& tag) {
    return tag == TagName::MISSION_DESTINATION || tag == TagName::MISSION_ENEMY_BASE ||
           tag == TagName::MISSION_ENEMY_AREA || tag == TagName::MISSION_PROTECTED_ITEM || tag == TagName::MISSION_BOMB;
}

// Where each goal's mark lies from the soldier: on the battle's radar and on the paused map, the degrees from the
// arrow's point to each shown goal mark, seen from the arrow; in the world, those from his facing to each goal's point
// (clockwise, negative to the left), as "radar A... pause B... world C...", each list in order.
std::string MapGoals() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier) return "none";
    const auto sorted = [](std::vector<float> degrees) {
        std::sort(degrees.begin(), degrees.end());
        std::string text;
        for (const float d : degrees) text += fmt::format(" {:.0f}", d);
        return text;
    };
    // Clockwise from the first to the second, in degrees.
    const auto turn = [](Vector2 from, Vector2 to) {
        return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * -180 / PI;
    };
    std::string text;
    for (const bool paused : {false, true}) {
        text += paused ? " pause" : "radar";
        for (const Ref<UIRadar>& radar : Scene::FindComponents<UIRadar>()) {
            const bool ofThePause = HasText(radar->Owner().Path(), "PauseMap");
            if (ofThePause != paused || !radar->Owner().ActiveInHierarchy()) continue;
            const Ref<gui::Root> root = gui::Root::Of(radar->Owner());
            Ref<Object> arrow;
            std::vector<Ref<Object>> marks;
            for (const Ref<gui::Widget>& icon : radar->Owner().GetComponentsInChildren<gui::Widget>()) {
                const std::string& name = icon->Owner().Name();
                if (name == "Player") arrow = icon->Owner();
                if (IsGoalIcon(name)) marks.emplace_back(icon->Owner());
            }
            if (!arrow || !root) continue;
            const Vector2 at = root->WorldToScreen(arrow->Position());
            const Vector2 point = root->WorldToScreen(arrow->TransformPoint({0, 10, 0})) - at;
            std::vector<float> degrees;
            for (const Ref<Object>& mark : marks) degrees.push_back(turn(point, root->WorldToScreen(mark->Position()) - at));
            text += sorted(degrees);
        }
    }
    const Vector3 facing = soldier->GetTransform()->Forward();
    std::vector<float> degrees;
    for (const Ref<RadarPoint>& goal : world->GetRadarPointList()) {
        if (!goal || !goal->Transform || !goal->Transform->ActiveInHierarchy()) continue;
        if (!IsGoalTag(goal->Tag)) continue;
        const Vector3 to = goal->Transform->Position() - soldier->GetPosition();
        degrees.push_back(turn({facing.x, facing.z}, {to.x, to.z}));
    }
    return text + " world" + sorted(degrees);
}
ZY_SCRIPT_KEY("mapgoals", MapGoals);

// The paused map as it is drawn: its pieces from back to front, each named once where it first lies (the map picture
// `Map`, a ring's fill `QuestEnemyArea` and edge `Rim`, the light of his heading `Heading`, the marks by type, his own
// `Player`), and the way that light runs on the screen, in degrees clockwise from its top, and its length in pixels.
struct PausedMap {
    std::string order = "none";
    std::optional<float> heading;
    float reach = 0;
};

PausedMap ReadPausedMap() {
    PausedMap map;
    for (const Ref<UIRadar>& radar : Scene::FindComponents<UIRadar>()) {
        if (!HasText(radar->Owner().Path(), "PauseMap") || !radar->Owner().ActiveInHierarchy()) continue;
        const Ref<gui::Root> root = gui::Root::Of(radar->Owner());
        if (!root) continue;
        std::vector<std::string> order;
        const gui::Layers layers(*root);
        for (const gui::Layers::Item& item : layers.Items()) {
            if (!item.widget || !HasText(item.widget->Owner().Path(), "PauseMap")) continue;
            const Object& piece = item.widget->Owner();
            if (!Contains(order, piece.Name())) order.push_back(piece.Name());
            if (piece.Name() != "Heading") continue;
            const Vector2 from = root->WorldToScreen(piece.Position());
            const Vector2 way =
                root->WorldToScreen(piece.TransformPoint({0, static_cast<float>(item.widget->Height()), 0})) - from;
            const float degrees = std::atan2(way.x, way.y) * 180 / PI;
            map.heading = degrees < 0 ? degrees + 360 : degrees;
            map.reach = way.Length();
        }
        map.order = Join(order, " ");
        return map;
    }
    return map;
}

std::string PauseMap() { return ReadPausedMap().order; }
ZY_SCRIPT_KEY("pausemap", PauseMap);

std::string PauseHeading() {
    const PausedMap map = ReadPausedMap();
    return map.heading ? FloatText(*map.heading, 1) : "none";
}
ZY_SCRIPT_KEY("pauseheading", PauseHeading);

std::string PauseReach() { return FloatText(ReadPausedMap().reach, 1); }
ZY_SCRIPT_KEY("pausereach", PauseReach);

// Where each living enemy's dot lies on the battle's radar from the soldier's arrow, and where the enemy stands from
// him, as KIND:RADAR/FACING/VIEW: the degrees clockwise from the arrow's point to the dot, from his facing to the enemy
// and from the view's heading to it (negative to the left); KIND:none while it has no dot.
std::string MapEnemies() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    const Ref<UIRadar> radar = UIRadar::mInstance;
    if (!soldier || !camera || !radar) return "none";
    const Ref<gui::Root> root = gui::Root::Of(radar->Owner());
    const Ref<Object> arrow = radar->m_UIMiniMap->GetSpriteWorldPosition("Player");
    if (!root || !arrow) return "none";
    // In whole degrees, so that one a hair to the left reads 0 rather than -0.
    const auto clockwise = [](Vector2 from, Vector2 to) {
        return std::lround(std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * -180 / PI);
    };
    const Vector2 at = root->WorldToScreen(arrow->Position());
    const Vector2 point = root->WorldToScreen(arrow->TransformPoint({0, 10, 0})) - at;
    const Vector3 facing = soldier->GetTransform()->Forward();
    const Vector3 view = camera->Owner().Forward();
    std::vector<std::string> found;
    for (const Ref<Enemy>& enemy : world->GetEnemies()) {
        if (!enemy->InPlayingState()) continue;
        const Vector3 to = enemy->GetPosition() - soldier->GetPosition();
        const Ref<Object> dot = radar->m_UIMiniMap->GetSpriteWorldPosition(enemy->Name);
        const std::string shown =
            dot ? std::to_string(clockwise(point, root->WorldToScreen(dot->Position()) - at)) : "none";
        found.push_back(fmt::format("{}:{}/{}/{}", EnumName(enemy->EnemyType), shown,
                                    clockwise({facing.x, facing.z}, {to.x, to.z}),
                                    clockwise({view.x, view.z}, {to.x, to.z})));
    }
    return found.empty() ? "none" : Join(found, " ");
}
ZY_SCRIPT_KEY("mapenemies", MapEnemies);

// How many pixels of the screen a metre of the level takes on the battle's radar at its present zoom (none without one).
std::string RadarScale() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    const Ref<UIRadar> radar = UIRadar::mInstance;
    const Ref<gui::Root> root = radar ? gui::Root::Of(radar->Owner()) : nullptr;
    if (!soldier || !root) return "none";
    const Object& board = radar->m_UIMiniMap->Owner();
    const auto onScreen = [&](Vector3 place) {
        return root->WorldToScreen(board.TransformPoint(ToVector3(radar->TransformWorldPointToLocalPoint(place))));
    };
    constexpr float METRES = 10;
    const Vector3 here = soldier->GetPosition();
    return fmt::format("{:.2f}", (onScreen(here + Vector3::RIGHT * METRES) - onScreen(here)).Length() / METRES);
}
ZY_SCRIPT_KEY("radarscale", RadarScale);

// Where the blood on the screen gathers, as SIDE@DEGREES: top, foot, left or right, and the degrees clockwise from the
// top of the screen towards the striker; `all` for blood all round, `none` while none is drawn.
std::string BloodSide() {
    const Ref<ScreenBloodScript> blood = ScreenBloodScript::mInstance;
    if (!blood || !blood->Owner().GetComponent<Renderer>()->Enabled()) return "none";
    const Vector2 side = blood->Side();
    if (side == Vector2::ZERO) return "all";
    const long degrees = std::lround(std::atan2(side.x, side.y) * 180 / PI);
    const char* name = std::abs(degrees) <= 45 ? "top" : std::abs(degrees) >= 135 ? "foot" : degrees < 0 ? "left" : "right";
    return fmt::format("{}@{}", name, degrees);
}
ZY_SCRIPT_KEY("bloodside", BloodSide);

// Where the crescent round the crosshair that marks the latest blow's side is drawn, from the middle of the picture.
struct Crescent {
    long degrees;  // clockwise from the top of the picture
    float gap;     // in screen heights
    float alpha;
};
std::optional<Crescent> CrescentDrawn() {
    const Ref<Object> crescent = Scene::Find("HurtCrescent");
    const Ref<gui::Sprite> sprite = crescent ? crescent->GetComponent<gui::Sprite>() : nullptr;
    if (!sprite || !crescent->ActiveInHierarchy() || sprite->Alpha() <= 0) return std::nullopt;
    const std::optional<Rect> drawn = PanelGivesWay::ScreenRect(*crescent);
    if (!drawn) return std::nullopt;
    const float height = static_cast<float>(Screen::Height());
    const Vector2 off{(drawn->x + drawn->width / 2 - Screen::Width() / 2.0f) / height,
                      (drawn->y + drawn->height / 2) / height - 0.5f};
    return Crescent{std::lround(std::atan2(off.x, off.y) * 180 / PI), off.Length(), sprite->Alpha()};
}

// That crescent as SIDE@DEGREES gap G alpha A, SIDE named as in `bloodside`; `none` while it is not drawn.
std::string HurtFrom() {
    const std::optional<Crescent> drawn = CrescentDrawn();
    if (!drawn) return "none";
    const long degrees = drawn->degrees;
    const char* name = std::abs(degrees) <= 45 ? "top" : std::abs(degrees) >= 135 ? "foot" : degrees < 0 ? "left" : "right";
    return fmt::format("{}@{} gap {:.2f} alpha {:.2f}", name, degrees, drawn->gap, drawn->alpha);
}
ZY_SCRIPT_KEY("hurtfrom", HurtFrom);

// Its gap alone, -1 while it is not drawn.
std::string HurtFromGap() {
    const std::optional<Crescent> drawn = CrescentDrawn();
    return drawn ? fmt::format("{:.2f}", drawn->gap) : "-1";
}
ZY_SCRIPT_KEY("hurtfromgap", HurtFromGap);

std::string Stars() { return ResultPageUI::mInstance ? std::to_string(ResultPageUI::mInstance->StarCount()) : "none"; }
ZY_SCRIPT_KEY("stars", Stars);

// radio KEY: that call comes over the radio, as a mission's would.
void Radio(const ScriptLine& line) {
    if (!GameApp::GetInstance().GetGameWorld()) throw ScriptFailure("there is no battle");
    UserStateUI::GetInstance().FightDialogManager().PushMissionDialog(line.Word(0));
}
ZY_SCRIPT_WORD("radio", Radio);

// drop MATERIAL...: the reply of the companions' server to this battle's drop, as if it had come.
void Drop(const ScriptLine& line) {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    if (!world) throw ScriptFailure("there is no battle");
    auto reply = std::make_shared<ZyVoidGetRewardResponseData>();
    for (int i = 0; i < line.Count(); ++i) reply->materialTypeArray.push_back(static_cast<int16_t>(line.Integer(i)));
    world->VoidRewardData = reply;
}
ZY_SCRIPT_WORD("drop", Drop);

}  // namespace
}  // namespace zy
