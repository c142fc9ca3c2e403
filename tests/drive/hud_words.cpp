// What the battle's HUD and the result page show.
#include <fmt/core.h>

#include "base/text.h"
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
#include "game/hud/state_item.h"
#include "game/hud/skill_hud_manager.h"
#include "game/hud/state_skill.h"
#include "gui/event_listener.h"
#include "gui/sprite.h"
#include "game/hud/ui_radar.h"
#include "game/hud/user_state_ui.h"
#include "gui/gui.h"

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
