/*
 * Holds one triggered effect of a player: values that are added to the player's totals while it is
 * on, and often a special skill and a visual effect beside them. LoadConfig reads it from a sheet
 * row, InitToPlayerSkill ties it to a player, and Active and Inactive switch it. The two wait
 * checks compare the current time with the last start or end, so they have to be called regularly.
 * Values are added once per activation and taken off once, which isActived guards.
 */
#include "game/skills/advanced_skill.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/game_world.h"
#include "game/frame/localization_manager.h"
#include "game/frame/physics_layer.h"
#include "game/hud/user_state_hud.h"
#include "game/net/battle/player_requests.h"
#include "game/player/local_player.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/services/zy_json.h"
#include "game/skills/player_skill.h"
#include "game/skills/player_special_skill.h"
#include "game/skills/skill_ids.h"
#include "game/skills/skill_sheet.h"
#include "game/skills/skill_targets.h"

namespace zy {

namespace {

constexpr float VEHICLE_ROOM = 4;  // free space that a called vehicle needs ahead of the player

float ParseNumber(const std::string& text) {
    const std::optional<float> number = ParseFloat(text);
    // Bad text is logged and counts as 0, so one faulty cell does not stop the loading.
    if (!number) LogError("invalid skill number: '{}'", text);
    return number.value_or(0);
}

void ParseInto(AdvancedSkill::TriggerValues& values, const std::string& first, const std::string& second) {
    // An empty cell keeps the value that is already there.
    if (!first.empty()) values[0] = ParseNumber(first);
    if (!second.empty()) values[1] = ParseNumber(second);
}

// How many numbers the type's value cell holds. One is written plainly and two as a JSON array;
// types not named here have their text kept but not parsed.
int ParameterCount(ESpecialSkillType type) {
    using enum ESpecialSkillType;
    switch (type) {
        case RESTORE_HP:
        case TIME_TO_STACK_WITH_LIMITED:
        case EXECUTIONER:
        case REVENGE_BOMB:
        case MODE_PLAYER_STATE:
        case MINE:
        case ADD_SHIELD:
        case SUPER_SHIELD: return 2;
        case TIME_CONTROLLER_AND_ENEMY_STUN:
        case AFFECT_TEAM_PLAYERS:
        case AREA_CONTINUE_DAMAGE:
        case AFFECT_ENEMY_PLAYERS:
        case RANDOM_PICKUP:
        case REVENGE_RADAR:
        case AOE_BUFF:
        case MISSILE_ATTACK:
        case IMPACT_WAVE:
        case HOOK:
        case USE_ITEM_SPEED_UP: return 1;
        default: return 0;
    }
}

bool HasRoomForVehicle(const Player& player) {
    // The ray starts one unit above the player's position and runs the way he faces. Transparent
    // walls block a vehicle too.
    const Ray ahead{player.GetPosition() + Vector3::UP, player.GetTransform()->Forward()};
    const LayerMask walls = PhysicsLayer::WALKER_WALLS | MaskOf(PhysicsLayer::TRANSPARENT_WALL);
    return !Physics::Raycast(ahead, VEHICLE_ROOM, walls);
}

}  // namespace

void AdvancedSkill::LoadConfig(const GameDataTable& table, int row) {
    using namespace ESkillInfoColumn;
    const auto text = [&](int column) { return table.GetString(row, column); };
    SetExternalId(table.GetInt(row, EXTERNAL_ID));
    SetIconName(text(ICON_NAME));
    SetBuffDesc(text(BUFF_DESC));
    SetBuffState(static_cast<EBuffState>(table.GetInt(row, BUFF_STATE)));
    SetOnTriggerType(static_cast<EOnTriggerType>(table.GetInt(row, ON_TRIGGER_TYPE)));
    SetOffTriggerType(static_cast<EOffTriggerType>(table.GetInt(row, OFF_TRIGGER_TYPE)));
    SetOnTriggerValues(text(ON_TRIGGER_VALUE1), text(ON_TRIGGER_VALUE2));
    SetOffTriggerValues(text(OFF_TRIGGER_VALUE1), text(OFF_TRIGGER_VALUE2));
    // Has to come before the value, because the type decides how the value's text is read.
    SetSpecialSkillType(text(SPECIAL_SKILL));
    SetSpecialSkillValue(text(SPECIAL_VALUE));
    skills = ReadSkillValues(table, row);
}

void AdvancedSkill::SetOnTriggerValues(const std::string& valueOne, const std::string& valueTwo) {
    ParseInto(onTriggerValues, valueOne, valueTwo);
}

void AdvancedSkill::SetOffTriggerValues(const std::string& valueOne, const std::string& valueTwo) {
    ParseInto(offTriggerValues, valueOne, valueTwo);
}

void AdvancedSkill::SetSpecialSkillType(const std::string& text) {
    if (!text.empty()) mSpecialSkillType = static_cast<ESpecialSkillType>(ToInt(ParseNumber(text)));
}

void AdvancedSkill::SetSpecialSkillValue(const std::string& text) {
    mSpecialSkillValueString = text;
    const int count = ParameterCount(mSpecialSkillType);
    if (count == 1) {
        mSpecialSkillValues = {ParseNumber(text)};
    } else if (count == 2) {
        std::vector<std::string> items = ZyJson::ToJsonArray(text);
        // Makes sure that two items exist to be read: a shorter array is filled up with empty
        // texts, a longer one is cut.
        items.resize(2);
        mSpecialSkillValues = {ParseNumber(items[0]), ParseNumber(items[1])};
    }
}

void AdvancedSkill::InitToPlayerSkill(Ref<PlayerSkill> playerSkill) {
    if (!playerSkill) {
        LogError("playerSkill should not be null");
        return;
    }
    // Its values must never count twice, nor stay behind in other totals.
    if (mPlayerSkill && Contains(mPlayerSkill->GetAdvancedSkills(), shared_from_this())) UninitFromPlayerSkill();
    // The skill starts switched off under its new owner and waits for its trigger.
    isActived = false;
    mPlayerSkill = playerSkill;
    // This object must already be held by a shared pointer, or shared_from_this() has nothing to
    // share.
    mPlayerSkill->AddAdvancedSkill(shared_from_this());
}

void AdvancedSkill::UninitFromPlayerSkill() {
    if (!mPlayerSkill) return;
    mPlayerSkill->RemoveAdvancedSkill(shared_from_this());
    mPlayerSkill = nullptr;
}

void AdvancedSkill::Active() {
    ActiveWithoutRepeat();
    const bool usedByHand = onTriggerType == EOnTriggerType::KILL_STREAK || onTriggerType == EOnTriggerType::USE_ITEM;
    // Recorded at each use, even when the skill was already on and was merely prolonged.
    if (usedByHand && mPlayerSkill) mPlayerSkill->SetLastActiveSkill(mExternalId);
}

void AdvancedSkill::ActiveWithoutRepeat() {
    if (!mPlayerSkill) return;
    // Set before the check below, so a new trigger prolongs a running skill without adding its
    // values again. With a duration of 10, a start at 100 and a trigger at 106 make it end after
    // 116.
    lastActiveTime = Time::Now();
    if (isActived) return;
    isActived = true;
    mPlayerSkill->AddSkills(skills);
    SpecialSkillActive();
    PlayVFX();
}

void AdvancedSkill::Inactive() {
    // Set even when the skill is already off, which starts the wait of a WAIT_TIME trigger afresh.
    lastInactiveTime = Time::Now();
    if (!isActived) return;
    isActived = false;
    if (!mPlayerSkill) return;
    // In this order: an effect that has grown the values puts the authored ones back when it stops.
    mPlayerSkill->RemoveSkills(skills);
    SpecialSkillInactive();
    DestroyVFX();
}

// More than a question: for a vehicle it can show a warning, and on success it counts the call
// towards achievements. Ask once for each real use.
bool AdvancedSkill::CanActive() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> player = world ? world->GetLocalPlayer() : nullptr;
    if (!player || !player->InPlayingState()) return false;
    if (mSpecialSkillType != ESpecialSkillType::GENERATE_VEHICLE) return true;

    if (!HasRoomForVehicle(*player)) {
        UserStateHUD::GetInstance().InfoBox().SetWarning(Localize("LOC_VEHICLE_FAILRLS"));
        return false;
    }
    AchievementState& achievements = *player->GetUserState().Achievement;
    // Checked from the second vehicle on.
    if (++achievements.CanonCount >= 2) achievements.CheckAchievement(EAchivementType::KS2Canon);
    achievements.CheckAchievement_EnemyPointCanon();
    return true;
}

void AdvancedSkill::CheckWaitTimeOnTrigger() {
    if (isActived || onTriggerType != EOnTriggerType::WAIT_TIME) return;
    // The wait runs from the last end, not the last start: a skill that ended at 50 with a wait of
    // 20 comes on after 70.
    if (Time::Now() - lastInactiveTime > onTriggerValues[0]) Active();
}

void AdvancedSkill::CheckWaitTimeOffTrigger() {
    if (!isActived || offTriggerType != EOffTriggerType::WAIT_TIME) return;
    float duration = offTriggerValues[0];
    if (mBuffState == EBuffState::DEBUFF) {
        duration += duration * mPlayerSkill->GetSkill(SkillsType::DEBUFF_DURING_INCREASE);
    }
    if (SkillId::IsOfPickup(mExternalId)) {
        // Builds on the duration from above, so both increases multiply. For a debuff from a
        // pickup, 10 seconds with increases of 0.5 and 0.2 become 15, then 18.
        duration += duration * mPlayerSkill->GetSkill(SkillsType::PICKUP_DURING_INCREASE);
    }
    if (Time::Now() - lastActiveTime > duration) Inactive();
}

std::string AdvancedSkill::GetBuffDesc() const { return Localize(mBuffDesc); }

float AdvancedSkill::GetSkill(SkillsType type) const {
    // Looks at this skill's own values, not the player's totals. The first entry of a type wins,
    // and a missing type gives 0.
    for (const Skill& skill : skills) {
        if (skill.skillType == type) return skill.data;
    }
    return 0;
}

float AdvancedSkill::ActivedTimePercentage() const {
    if (!isActived || offTriggerType != EOffTriggerType::WAIT_TIME) return 0;
    const float elapsed = Time::Now() - lastActiveTime;
    // After 4 of 10 seconds this is 0.4. The comparison also covers a duration of 0, which gives 1
    // instead of a division by zero.
    return elapsed >= offTriggerValues[0] ? 1 : elapsed / offTriggerValues[0];
}

bool AdvancedSkill::IsAlwaysOn() const {
    return onTriggerType == EOnTriggerType::ALWAYS && offTriggerType == EOffTriggerType::NEVER;
}

bool AdvancedSkill::IsStaticForTempSkillUI() const {
    if (onTriggerType != EOnTriggerType::EQUIPMENT_TRIGGER) return IsAlwaysOn();
    // An equipment trigger counts as static only with a first value of 0 and while the player
    // carries just one energy weapon, so the answer can change with the loadout.
    return onTriggerValues[0] == 0 && CarriesOnlyOneEnergyWeapon(GameApp::GetInstance().GetUserState());
}

int AdvancedSkill::GetStackTimes() const { return playerSpecialSkill ? playerSpecialSkill->GetStackTimes() : 0; }

void AdvancedSkill::AddStack() {
    if (playerSpecialSkill) playerSpecialSkill->AddStack();
}

// Builds one line of text: the source, then each value as its type name and number, closed by a
// semicolon.
std::string AdvancedSkill::GetInfoString() const {
    std::string text = source + " : ";
    for (const Skill& skill : skills) text += Skill::TypeName(skill.skillType) + " " + FloatText(skill.data) + ";";
    return text;
}

Ref<Player> AdvancedSkill::Owner() const {
    const Ref<Player> player = mPlayerSkill ? mPlayerSkill->GetPlayer() : nullptr;
    // A player without an object in the scene counts as no owner, since an effect would have
    // nothing to hang on.
    return player && player->GetObject() ? player : nullptr;
}

float AdvancedSkill::Parameter(size_t index) const {
    // A parameter that the sheet did not give reads as 0.
    return index < mSpecialSkillValues.size() ? mSpecialSkillValues[index] : 0;
}

void AdvancedSkill::SwitchVFX(bool on) {
    GameApp& app = GameApp::GetInstance();
    const Ref<GameWorld> world = app.GetGameWorld();
    const Ref<Player> owner = Owner();
    if (!world || !owner || !world->HasVFX(mExternalId)) return;

    // Online the server shows the effects, except that of a super shield, which only its owner knows about.
    const bool announce =
        app.GetGameMode().IsCoopMode() && owner->IsLocal() && onTriggerType == EOnTriggerType::OPEN_SUPER_SHIELD;
    // In single play the effect is always shown here. Otherwise just the announced case goes on;
    // the rest is left to the server.
    if (!app.GetGameMode().IsSingle() && !announce) return;
    if (on) {
        world->PlayVFXOnPlayer(*owner, mExternalId);
    } else {
        world->StopVFXOnPlayer(*owner, mExternalId);
    }
    // Tells the others of both the start and the stop, or the shield would stay visible for them.
    if (announce) Send(PlayerPlayVFXRequest(mExternalId, on));
}

}  // namespace zy
