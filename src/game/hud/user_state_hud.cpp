/*
 * Queues the lines that the HUD's info boxes show and hands them out again. The Set and Push
 * methods each turn an event into an InfoHUD and append it to the one queue inside the
 * UserStateHUD singleton; StateInfoBox takes the oldest off in its Update and gives it to the box
 * for its type. All kinds share that queue, so five lines pushed together need five updates,
 * whichever boxes they go to. Kill lines also get an icon, picked by what did the killing, with
 * the killer's weapon as the fallback.
 */
#include "game/hud/user_state_hud.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/core/fields.h"
#include "game/companions/zy_void.h"
#include "game/frame/localization_manager.h"
#include "game/frame/player_damage_type.h"
#include "game/frame/ui/ui_info_box.h"
#include "game/hud/hud_context.h"
#include "game/modes/player_vs_statistics.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"

namespace zy {

using namespace HudContext;

namespace {

using Feat = PlayerVSStatistics::EExpType;

// A kill is shown by a sprite of its own, or by the icon of a kill streak.
struct KillIcon {
    // Compared with a vehicle type in VEHICLE_ICONS and with the weapon ID of the kill in
    // SKILL_ICONS.
    int cause;
    // Null sends the lookup to killStreakId, which is not read otherwise.
    const char* sprite;
    int killStreakId = 0;
};

constexpr KillIcon VEHICLE_ICONS[] = {
    {static_cast<int>(EVehicleType::ZAVE_TURRET), nullptr, 11},
    {static_cast<int>(EVehicleType::RPG_TURRET), nullptr, 4},
    {static_cast<int>(EVehicleType::ATV_MINI), nullptr, 7},
    {static_cast<int>(EVehicleType::ATV_LASER), nullptr, 13},
    {static_cast<int>(EVehicleType::LONG_SWORD), "streak_16"},
    {static_cast<int>(EVehicleType::LONG_SWORD_CANNON), "streak_16"},
};

// Cause 17 gives its sprite directly, while 13 has none and takes the icon of kill streak 6.
constexpr KillIcon SKILL_ICONS[] = {
    {13, nullptr, 6},     {16, nullptr, 9},     {17, "gen_perk_06"}, {23, "item_mine"},
    {24, "set_skill_12"}, {27, "set_skill_14"}, {4, "pickup_02"},    {75, "pickup_01"},
};

// The first matching row wins. None means that no row matched; a matched streak that the skill
// manager doesn't know gives an empty string instead, which still counts as found.
std::optional<std::string> FindIcon(std::span<const KillIcon> icons, int cause, const InfoBoxHUD& box) {
    for (const KillIcon& icon : icons) {
        if (icon.cause == cause) return icon.sprite ? icon.sprite : box.GetOtherKillIcon(icon.killStreakId);
    }
    return std::nullopt;
}

std::optional<std::string> CompanionIcon(const ZyVoid& companion) {
    const bool high = companion.IsHighLevel();
    switch (companion.mType) {
        case EZyVoidType::DEMOMAN: return high ? "void_askill_02" : "void_askill_01";
        case EZyVoidType::SOLDIER: return high ? "void_askill_06" : "void_askill_05";
        case EZyVoidType::SCOUT: return high ? "void_askill_08" : "void_askill_07";
        case EZyVoidType::HEAVY: return high ? "void_askill_10" : "void_askill_09";
        default: return std::nullopt;
    }
}

// The name is passed apart from the player because kill lines use GetName and the feats use
// GetDisplayName.
std::string InTeamColor(const std::string& name, const Player& player) {
    return LocalizationManager::ModifyTeamNameColor(name, player.Team, player.GetSeatID());
}

// Leaves the second name and the icon empty, so a kill line, which needs both, builds its InfoHUD
// itself.
InfoHUD Line(const std::string& text, InfoType type, int number = 0) { return {text, {}, number, {}, type}; }

}  // namespace

// Hands one waiting line a frame to the info box of its kind.
class StateInfoBox : public Component {
public:
    // Update goes through these boxes without checking them, which is why each one is required.
    void Describe(Fields& f) override {
        f("m_UIInfoBox", m_UIInfoBox).Required();
        f("m_UIPrivateAchieveBox", m_UIPrivateAchieveBox).Required();
        f("m_UIBroadcastingBox", m_UIBroadcastingBox).Required();
        f("m_UIWarningBox", m_UIWarningBox).Required();
        f("m_UIChangeTeamBox", m_UIChangeTeamBox).Required();
        f("m_UIMutantBox", m_UIMutantBox).Required();
    }

    // The line has left the queue before its box sees it. The switch has no default, so a compiler
    // can warn when a new InfoType lacks a case.
    void Update() override {
        const std::optional<InfoHUD> info = UserStateHUD::GetInstance().InfoBox().PopInfo();
        if (!info) return;
        const std::string& text = info->StrInfo1;
        switch (info->type) {
            case InfoType::PopInfo: return m_UIInfoBox->AddInfo(text, info->StrInfo2, info->IconString);
            case InfoType::PrivateAchieve:
                // The number is always written, so a bonus of 0 shows as "0"; the type without a
                // number shares this box and passes an empty string.
                return m_UIPrivateAchieveBox->AddInfo(text, std::to_string(info->NumberInfo));
            case InfoType::PrivateAchieveWithoutNum: return m_UIPrivateAchieveBox->AddInfo(text, {});
            case InfoType::Broadcasting: return m_UIBroadcastingBox->AddInfo(text, {});
            case InfoType::Warning: return m_UIWarningBox->AddInfo(text, {});
            case InfoType::ChangeTeam: return m_UIChangeTeamBox->AddInfo(text, {});
            case InfoType::Mutant: return m_UIMutantBox->AddInfo(text, {});
        }
    }

private:
    Ref<UIInfoBox> m_UIInfoBox;
    Ref<UIInfoBox> m_UIPrivateAchieveBox;
    Ref<UIInfoBox> m_UIBroadcastingBox;
    Ref<UIInfoBox> m_UIWarningBox;
    Ref<UIInfoBox> m_UIChangeTeamBox;
    Ref<UIInfoBox> m_UIMutantBox;
};

ZY_COMPONENT(StateInfoBox);

void InfoBoxHUD::SetPrivateAchieve(const std::string& text, int bonus) {
    SetInfo(Line(text, InfoType::PrivateAchieve, bonus));
}

void InfoBoxHUD::SetPrivateAchieveWithoutNum(const std::string& text) {
    SetInfo(Line(text, InfoType::PrivateAchieveWithoutNum));
}

void InfoBoxHUD::SetBroadcasting(const std::string& text) { SetInfo(Line(text, InfoType::Broadcasting)); }

void InfoBoxHUD::SetWarning(const std::string& text) { SetInfo(Line(text, InfoType::Warning)); }

void InfoBoxHUD::SetChangeTeam(const std::string& text) { SetInfo(Line(text, InfoType::ChangeTeam)); }

void InfoBoxHUD::SetMutantInfo(const std::string& text) { SetInfo(Line(text, InfoType::Mutant)); }

void InfoBoxHUD::PushInfo(const std::string& text) { SetInfo(Line(text, InfoType::PopInfo)); }

// The experience comes from the killer's own statistics, which must exist. It reaches the screen
// only when the type is PrivateAchieve, as the other boxes aren't given the number.
void InfoBoxHUD::PushFirstBloodInfo(Player& killer, InfoType type) {
    const std::string text = InTeamColor(killer.GetDisplayName(), killer) + Localize("LOC_PVP_1ST_BLOOD");
    SetInfo(Line(text, type, killer.VSStatistics->GetExpDataAfterExpBooth(Feat::FIRST_BLOOD)));
}

// The count takes the place of "%d" in the localized text. A boss's experience is looked up under
// a feat of its own.
void InfoBoxHUD::PushMulitKillInfo(Player& killer, int count, InfoType type) {
    const std::string feat = Replace(Localize("LOC_PVP_KILL_STREAK"), "%d", std::to_string(count));
    const int exp = PlayerVSStatistics::GetExpData(killer.IsBoss ? Feat::PLAYER_BOSS_MULTI_KILL : Feat::MULTI_KILL);
    SetInfo(Line(InTeamColor(killer.GetDisplayName(), killer) + feat, type, exp));
}

// The weapon's icon is worked out first as the fallback: GunID 12 gives "weapons_12", and a killer
// without a weapon gives an empty string.
void InfoBoxHUD::PushKillInfo(Player& killer, Player& killed, int attackerType, int weaponID) {
    const std::string weaponIcon = killer.GetWeapon() ? fmt::format("weapons_{}", killer.GetWeapon()->GunID) : "";
    SetInfo({InTeamColor(killer.GetName(), killer), InTeamColor(killed.GetName(), killed), 0,
             SpecialKillIcon(killer, attackerType, weaponID).value_or(weaponIcon), InfoType::PopInfo});
}

// What weaponID means depends on attackerType: a row of SKILL_ICONS for a special skill, a mere
// zero or non-zero for a boss, and nothing for a vehicle or companion.
std::optional<std::string> InfoBoxHUD::SpecialKillIcon(const Player& killer, int attackerType, int weaponID) const {
    switch (static_cast<AttackerType>(attackerType)) {
        case AttackerType::VEHICLE:
            // The vehicle is the one the killer has now; without one the kill falls back to the
            // weapon's icon.
            if (!killer.mVehicle) return std::nullopt;
            return FindIcon(VEHICLE_ICONS, static_cast<int>(killer.mVehicle->VehicleType()), *this);
        case AttackerType::ZY_VOID: return killer.mZyVoid ? CompanionIcon(*killer.mZyVoid) : std::nullopt;
        case AttackerType::PLAYER_SPECIAL_SKILL: return FindIcon(SKILL_ICONS, weaponID, *this);
        case AttackerType::PLAYER_BOSS:
            // BossIndex counts from zero and the sprites from one, so index 0 gives
            // "head_boss_01".
            return weaponID != 0 ? "void_pskill_07" : fmt::format("head_boss_0{}", killer.BossIndex + 1);
        default: return std::nullopt;
    }
}

std::string InfoBoxHUD::GetOtherKillIcon(int killStreakId) const {
    const Ref<PvpSkill> killStreak = DeviceProfile().GetPvpSkillManager().GetKillStreakById(killStreakId);
    return killStreak ? killStreak->GetIconName() : "";
}

std::optional<InfoHUD> InfoBoxHUD::PopInfo() {
    if (list.empty()) return std::nullopt;
    // Moved out before pop_front, which destroys the element.
    InfoHUD first = std::move(list.front());
    list.pop_front();
    return first;
}

void UserStateHUD::Init() { Clear(); }

void UserStateHUD::Clear() {
    Log("Clear");
    Log("***************************HUDClear");
}

// The getters that go through Soldier() use its result unchecked, so they need a soldier to be
// present. Nothing is cached here: each call asks again.
int UserStateHUD::GetUserHp() const { return Soldier()->Hp(); }

int UserStateHUD::GetUserMaxHp() const { return Soldier()->MaxHp(); }

int UserStateHUD::GetUserExp() const { return DeviceProfile().GetExp(); }

Ref<Object> UserStateHUD::GetUserTransform() const { return Soldier()->GetTransform(); }

// Goes by the player's state, not by hit points having run out.
bool UserStateHUD::IsUserDead() const { return Soldier()->State == Player::DEAD_STATE; }

}  // namespace zy
