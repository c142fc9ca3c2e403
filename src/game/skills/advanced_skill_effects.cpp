// What each special effect does when its skill is switched on and off.
#include "game/skills/advanced_skill.h"

#include "base/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/object_pool.h"
#include "game/fx/screen_flash_script.h"
#include "game/hud/hud_online.h"
#include "game/hud/state_aim.h"
#include "game/missions/random_pick_up_manager_script.h"
#include "game/net/battle/item_requests.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/achievement_state.h"
#include "game/profile/user_state.h"
#include "game/skills/battle_pickup.h"
#include "game/skills/generated_bomb.h"
#include "game/skills/hook_script.h"
#include "game/skills/impact_wave.h"
#include "game/skills/player_skill.h"
#include "game/skills/player_special_skill.h"
#include "game/skills/pvp_skill_manager.h"
#include "game/skills/skill_ids.h"
#include "game/skills/skill_targets.h"
#include "game/weapons/mine.h"

namespace zy {

namespace {

constexpr float STRIKE_RADIUS = 10;
constexpr float SCATTERED_STRIKE_RADIUS = 30;
constexpr float SLOW_STRIKE_RADIUS = 20;
constexpr float REFILL_FLASH_SECONDS = 1.5f;
constexpr float MINE_HEIGHT = 0.2f;
constexpr float HOOK_REACH = 100;
constexpr float HOOK_ANGLE = 20;
// FlashRefill draws an index into this table, because the kill streak ids have gaps: 4 and 7, for
// instance, are not to be given.
constexpr int REFILL_KILL_STREAKS[] = {1, 2, 3, 5, 6, 8, 10, 12, 14, 15};

bool IsOnline() { return GameApp::GetInstance().GetGameMode().IsMultiPlayer(); }

GameWorld& World() { return *GameApp::GetInstance().GetGameWorld(); }

// Puts an object at the owner's chest and tells its component whose it is.
template <class Script>
Ref<Script> SpawnOwned(const char* resource, Player& owner, Quaternion rotation = {}) {
    // A resource that yields no object, or an object without the component, ends in a null result.
    // ThrowHook has to test it before it turns the hook.
    const Ref<Object> object = Instantiate(resource, owner.GetPosition() + Vector3::UP, rotation);
    const Ref<Script> script = object ? object->GetComponent<Script>() : nullptr;
    if (script) script->owner = owner;
    return script;
}

// Pitch and yaw of the battle camera.
Vector3 AimAngles() {
    // The camera's vertical angle changes sign on its way into a pitch. Without a camera both
    // angles are 0.
    const Ref<ThirdPersonStandardCameraScript> camera = World().GetCamera();
    return camera ? Vector3{-camera->AngelV, camera->AngelH, 0} : Vector3::ZERO;
}

void OpenBombPage(float radius, EMissleType type, int skillId = 0) {
    if (const Ref<HUDOnline> hud = HUDBase::instance.As<HUDOnline>()) hud->ActiveBombPage(radius, type, skillId);
}

void CallMissileStrike(AchievementState& achievements, float kind) {
    // Tested before the counters: without the online HUD OpenBombPage would open nothing, yet the
    // strike would still count for the achievements.
    if (!HUDBase::instance.As<HUDOnline>()) return;
    // The kind is the skill's first value, compared exactly, so only 0, 1 and 2 open a page.
    // Another value, such as 1.5, changes nothing.
    if (kind == 0) {
        achievements.missleLaunchTime = Time::Now();
        ++achievements.missle1count;
        OpenBombPage(STRIKE_RADIUS, EMissleType::MISSLE);
    } else if (kind == 1) {
        ++achievements.missle2count;
        OpenBombPage(SCATTERED_STRIKE_RADIUS, EMissleType::RANDOM_MISSLE);
    } else if (kind == 2) {
        ++achievements.missle3count;
        OpenBombPage(STRIKE_RADIUS, EMissleType::TRIPLE_MISSLE);
    }
}

void DropSupplies(AchievementState& achievements, int count) {
    achievements.ResetPickupIDList();
    // The manager is asked for one item fewer, because the call below adds one near the player: a
    // count of 4 makes 3 here and 1 there. Without a manager only that last one is created.
    if (const auto manager = Scene::FindComponent<RandomPickUpManagerScript>()) manager->CreateNRandomItems(count - 1);
    World().CreateARandomItemNearPlayer(static_cast<int>(EPickupType::PICKUP));
    achievements.CheckAchievement_4Pickup();
}

void DropBomb(Player& owner, ESpawnObjectType kind, int slowSkillId) {
    if (IsOnline()) {
        // The second value of the skill is sent only for a slow bomb. The other kinds send 0 in
        // its place.
        Send(SpawnObjectRequest(kind, owner.GetPosition(), kind == ESpawnObjectType::SLOW_BOMB ? slowSkillId : 0));
    } else if (kind == ESpawnObjectType::FLASH) {
        // Offline the flash is the one kind that does something; the others pass through without
        // effect.
        SpawnOwned<GeneratedBomb>(EffectName::SKILL_REVENGE_FALSH, owner);
    }
}

void LayMine(Player& owner) {
    if (IsOnline()) return Send(SpawnObjectRequest(ESpawnObjectType::MINE, owner.GetPosition()));
    const Vector3 position = owner.GetPosition() + Vector3::UP * MINE_HEIGHT;
    const Ref<Object> object = GameWorld::GetEffectPool(EffectPoolType::MINE)->CreateObject(position);
    if (const Ref<Mine> mine = object ? object->GetComponent<Mine>() : nullptr) {
        // The mine comes from a pool and may have served before, so its owner is set and Init is
        // run at each laying.
        mine->owner = owner;
        mine->Init();
    }
}

void LaunchWave(Player& owner) {
    const Vector3 aim = AimAngles();
    // Online the two angles go to the server as they are; offline they become the rotation of a
    // wave spawned here. The closing 0 stands where ThrowHook sends its target.
    if (IsOnline())
        return Send(SpawnObjectRequest(ESpawnObjectType::IMPACT_WAVE, owner.GetPosition(), aim.x, aim.y, 0));
    SpawnOwned<ImpactWave>(EffectName::IMPACT_WAVE, owner, Quaternion::Euler(aim));
}

// The player that the aim assist holds, or else the nearest opponent in sight ahead; 0 for nobody.
int ChooseHookTarget(Player& owner) {
    // A held target that is not a remote player turns null in the cast, and the search below takes
    // over. So does one with channel 0, since 0 means nobody in the result.
    const Ref<GameUnit> assisted = StateAim::mInstance ? StateAim::mInstance->GetAssistedTarget() : nullptr;
    const Ref<RemotePlayer> locked = assisted.As<RemotePlayer>();
    if (locked && locked->GetChannelID() != 0) return locked->GetChannelID();

    int target = 0;
    // Both the limit of the search and its best distance so far. With suitable opponents met at
    // 40, 25 and 60, the first sets it to 40, the second to 25, and the third is out of range.
    float nearest = HOOK_REACH;
    // The list is asked for without a limit on distance or sight; the two tests in the loop do the
    // narrowing. The ray starts one unit up, at the height where SpawnOwned places the hook.
    for (const Ref<Player>& other : OpponentsNear(owner, owner.GetPosition(), INFINITE, Sight::NotNeeded)) {
        if (!GameWorld::CheckEnemyInRange(owner, other->GetPosition(), nearest, HOOK_ANGLE, false)) continue;
        if (!other->UnitCanBeHitByRay(owner.GetPosition() + Vector3::UP, HOOK_REACH)) continue;
        target = other->GetChannelID();
        nearest = Distance(owner.GetPosition(), other->GetPosition());
    }
    return target;
}

void ThrowHook(Player& owner) {
    if (IsOnline()) {
        const Vector3 aim = AimAngles();
        Send(SpawnObjectRequest(ESpawnObjectType::HOOK, owner.GetPosition(), aim.x, aim.y, ChooseHookTarget(owner)));
    } else if (const auto hook = SpawnOwned<HookScript>(EffectName::HOOK, owner, owner.GetTransform()->Rotation())) {
        // Offline no target is chosen. The hook starts with the owner's own rotation instead of
        // the camera's angles, and its direction is then taken from the place where it was
        // spawned.
        hook->Owner().SetForward(hook->GetWeaponDir(hook->Owner().Position()));
    }
}

// The controller lives for this call only. It is not passed to StartRunningEffect, so the end of
// the skill has no stun to remove.
void StunAround(Player& owner, int skillId) {
    PlayerSkillTimeController stun;
    stun.Init();
    stun.player = owner;
    stun.SkillId = skillId;
    stun.Stun();
}

std::shared_ptr<PlayerSpecialSkill> MakeAreaBurn(Player& owner, float percentOfDps) {
    auto burn = std::make_shared<PlayerSkillRangeFire>();
    burn->player = owner;
    // Worked out once, when the skill starts: a dps of 500 and 30 percent give 500 * 0.01 * 30 =
    // 150 a second. A later change of the owner's dps does not alter this figure.
    burn->damagePerSecond = owner.GetCurrentDps() * 0.01f * percentOfDps;
    return burn;
}

// The skill may be gone by the time the flash ends, so the callback tests its reference again.
// Without a screen flash the gift comes at once.
void FlashThenRefill(Ref<AdvancedSkill> skill) {
    const Ref<ScreenFlashScript> flash = FindScreenFlash();
    if (!flash) return skill->FlashRefill();
    flash->FlashSeconds(REFILL_FLASH_SECONDS, [skill] {
        if (skill) skill->FlashRefill();
    });
}

}  // namespace

// Up to three stages run in turn. The shared one needs only mPlayerSkill and so comes before the
// checks for an owner and a world. In single play a local owner passes through both later stages,
// so a type must be handled in just one of them, or it would start twice.
void AdvancedSkill::SpecialSkillActive() {
    if (mSpecialSkillType == ESpecialSkillType::NONE) return;
    StartSharedEffect();
    GameApp& app = GameApp::GetInstance();
    const Ref<Player> owner = Owner();
    if (!owner || !app.GetGameWorld()) return;
    if (app.GetGameMode().IsSingle()) StartSinglePlayEffect(*owner);
    if (owner->IsLocal()) StartLocalEffect(*owner);
}

// Effects that run for every owner, on every device.
void AdvancedSkill::StartSharedEffect() {
    using enum ESpecialSkillType;
    if (mSpecialSkillType == TIME_TO_STACK_WITH_LIMITED) {
        auto stack = std::make_shared<PlayerSkillTimeStackWithLimited>();
        stack->Init(*this, *mPlayerSkill, Parameter(0), ToInt(Parameter(1)));
        StartRunningEffect(stack);
    } else if (mSpecialSkillType == EXECUTIONER || mSpecialSkillType == MODE_PLAYER_STATE) {
        StartPassiveEffect();
    }
}

// Effects that the server applies when there is one.
void AdvancedSkill::StartSinglePlayEffect(Player& owner) {
    // For health and shield the first value tells how to read the second: 0 means percent, 1 a
    // plain amount. With 0 and 25, RecoverRateHp gets 0.25; with 1 and 25, RecoverHP gets 25. Any
    // other first value does nothing.
    const bool isShare = Parameter(0) == 0;
    const bool isAmount = Parameter(0) == 1;
    switch (mSpecialSkillType) {
        using enum ESpecialSkillType;
        case RESTORE_HP:
            if (isShare) owner.RecoverRateHp(Parameter(1) / 100);
            if (isAmount) owner.RecoverHP(ToInt(Parameter(1)));
            break;
        case ADD_SHIELD:
            if (isShare) owner.AddShield(0, Parameter(1) / 100);
            if (isAmount) owner.AddShield(ToInt(Parameter(1)), 0);
            break;
        case AFFECT_TEAM_PLAYERS:
            // The local player gets the skill even when the owner is someone else.
            if (const auto local = World().GetLocalPlayer()) local->TriggerSkillFromOtherPlayer(ToInt(Parameter(0)));
            break;
        case BORROWED_TIME:
            if (owner.IsLocal()) {
                auto borrowedTime = std::make_shared<PlayerSkillBorrowedTime>();
                borrowedTime->Init();
                StartRunningEffect(borrowedTime);
            }
            break;
        default: break;
    }
}

// Effects that only the owner's own device starts.
void AdvancedSkill::StartLocalEffect(Player& owner) {
    AchievementState& achievements = *owner.GetUserState().Achievement;
    const float first = Parameter(0);
    switch (mSpecialSkillType) {
        using enum ESpecialSkillType;
        case TIME_CONTROLLER_AND_ENEMY_STUN: return StunAround(owner, ToInt(first));
        case AREA_CONTINUE_DAMAGE: return StartRunningEffect(MakeAreaBurn(owner, first));
        // Nothing is done to opponents here; the branch only credits the achievement when the
        // first value is the radar jammer's skill id.
        case AFFECT_ENEMY_PLAYERS:
            if (first == SkillId::RADAR_JAMMED) achievements.CheckAchievement_RadarExpert();
            return;
        case RANDOM_PICKUP: return DropSupplies(achievements, ToInt(first));
        case REVENGE_RADAR:
            if (const auto local = Ref<Player>(owner).As<LocalPlayer>()) local->TriggerRevengeRadar(first);
            return;
        case AOE_BUFF: return OpenBombPage(SLOW_STRIKE_RADIUS, EMissleType::SLOW_MISSLE, ToShort(first));
        case MISSILE_ATTACK: return CallMissileStrike(achievements, first);
        case KILL_ALL:
            Send(SpawnObjectRequest(ESpawnObjectType::NUCLEAR, owner.GetPosition()));
            return achievements.CheckAchievement(EAchivementType::KSMOAB);
        case REVENGE_BOMB: return DropBomb(owner, static_cast<ESpawnObjectType>(ToInt(first)), ToInt(Parameter(1)));
        case ACTIVE_LAST_SKILL: return mPlayerSkill->ActiveLastSkill();
        case GENERATE_PRESENT:
            // The enemy's object may have gone since the trigger, and then there is no position to
            // put a present at.
            if (const Ref<GameUnit> enemy = mPlayerSkill->LastTriggerEnemy; enemy && enemy->GetObject()) {
                World().CreatePresentNearPlayer(enemy->GetPosition());
            }
            return;
        case FLASH_REFILL: return FlashThenRefill(this);
        // For a mine, wave or hook the record is made before the launch. The launching functions
        // are not given the skill's two values, so the record is what keeps them for a later hit.
        case MINE: StartPassiveEffect(); return LayMine(owner);
        case IMPACT_WAVE: StartPassiveEffect(); return LaunchWave(owner);
        case HOOK: StartPassiveEffect(); return ThrowHook(owner);
        case USE_ITEM_SPEED_UP: {
            auto speedUp = std::make_shared<PlayerSkillUseItemSpeedUp>();
            speedUp->Init(*mPlayerSkill, first);
            return StartRunningEffect(speedUp);
        }
        case SUPER_SHIELD: return owner.OpenSuperShield(first, Parameter(1));
        default: return;
    }
}

// Each type must be undone where it was started: the passive records in the lite list, the super
// shield on the owner itself, and the running effects in the ordinary list.
void AdvancedSkill::SpecialSkillInactive() {
    switch (mSpecialSkillType) {
        using enum ESpecialSkillType;
        case EXECUTIONER:
        case MODE_PLAYER_STATE:
            mPlayerSkill->RemoveLiteSpecialSkill(std::dynamic_pointer_cast<LiteSpecialSkill>(playerSpecialSkill));
            break;
        case SUPER_SHIELD:
            if (const Ref<Player> owner = Owner()) owner->ClearSuperShieldDamageBooth();
            break;
        // Types that only acted once also arrive here, and for them playerSpecialSkill was never
        // set and is null.
        default:
            // The record of a mine, wave or hook is in the other list, and stays: it may hit after its skill has ended.
            mPlayerSkill->RemoveSpecialSkill(playerSpecialSkill);
            break;
    }
}

// The effect is kept in the member so that SpecialSkillInactive can hand the very same object back
// for removal. After the move the parameter is empty, so the member has to be the one that is
// added.
void AdvancedSkill::StartRunningEffect(std::shared_ptr<PlayerSpecialSkill> effect) {
    playerSpecialSkill = std::move(effect);
    mPlayerSkill->AddSpecialSkill(playerSpecialSkill);
}

void AdvancedSkill::StartPassiveEffect() {
    // SpecialSkillInactive leaves the records of mines, waves and hooks in the list, so a second
    // use would pile up another one. Taking out the previous record first keeps one for each
    // skill. On the first use the pointer is null.
    mPlayerSkill->RemoveLiteSpecialSkill(std::dynamic_pointer_cast<LiteSpecialSkill>(playerSpecialSkill));
    auto record = std::make_shared<LiteSpecialSkill>();
    record->type = mSpecialSkillType;
    record->parameter1 = Parameter(0);
    record->parameter2 = Parameter(1);
    playerSpecialSkill = record;
    mPlayerSkill->AddLiteSpecialSkill(record);
}

void AdvancedSkill::FlashRefill() {
    // Looked up afresh, because this may run after the flash, when the owner can have left.
    const Ref<Player> owner = Owner();
    if (!owner) return;
    if (!GameApp::GetInstance().GetGameMode().IsVSMode()) {
        const int pickup = Random::Range(1, BattlePickup::FIRST_PRESENT);
        GameWorld::TryCreatePickUp(LootType::PICKUP, owner->GetPosition(), pickup, 0);
        return;
    }

    // The table has ten entries with indexes 0 to 9, so this relies on Range leaving out its upper
    // bound. By the same rule the pickup above stops one short of FIRST_PRESENT.
    const int id = REFILL_KILL_STREAKS[Random::Range(0, Count(REFILL_KILL_STREAKS))];
    const Ref<PvpSkill> killStreak = owner->GetUserState().GetPvpSkillManager().GetKillStreakById(id);
    // A streak that the owner's manager does not know ends the refill; there is no second draw.
    if (!killStreak) return;
    Ref<AdvancedSkill> gift = mPlayerSkill->GetAdvancedSkill(killStreak->GetExternalID());
    if (!gift) gift = mPlayerSkill->AdoptSkill(killStreak->GetExternalID(), {});
    // Ask once only, since CanActive also counts a called vehicle for the achievements.
    if (!gift || !gift->CanActive()) return;
    // Started this way, the gift does not replace the skill that the repeat skill would fire
    // again. The server hears of it only after this start, under the streak's own id and not the
    // external one.
    gift->ActiveWithoutRepeat();
    Send(KillStreakUsedRequest(id, true));
}

}  // namespace zy
