/*
 * Runs a chain of errands: take a bomb, plant it at a base, wait for the blast, then go for the
 * next bomb. LevelStart gathers the listed bombs and bases and gives each bomb the list of bases
 * and each base the list of bombs, so that one target can switch on the next. The mission's counts
 * of bombs taken and bases blown up double as indexes into those lists, so when they go up
 * matters. A target first brings on its successor and then finishes itself.
 */
#include "game/missions/kinds/base_destruction.h"

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/enemies/enemy.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_world.h"
#include "game/frame/physics_layer.h"
#include "game/frame/tag_name.h"
#include "game/fx/audio_manager.h"
#include "game/hud/ui_radar.h"
#include "game/missions/mission_context.h"
#include "game/missions/mission_manager.h"
#include "game/missions/mission_markers.h"
#include "game/missions/sheet_row.h"
#include "game/player/local_player.h"
#include "game/weapons/weapon_type.h"

namespace zy {

using namespace Missions;

namespace {

constexpr const char* COUNTDOWN_SOUND = "_Old/_Audio/demo/TMX_grenade03";
constexpr const char* EXPLOSION_SOUND = "_Old/_Audio/rpg/rpg-21_boom";
constexpr const char* EXPLOSION = "_Old/_Effect/Demo/Base_Normal_Exp";
constexpr const char* LAST_EXPLOSION = "_Old/_Effect/Demo/Base_Final_Fire";
constexpr const char* SMOKE = "_Old/_Effect/Demo/Base_Final_Smoke";
constexpr float HIT_HEIGHT = 2;
// The key of the radar's reminder of the present target, which no mark on the radar carries.
constexpr const char* REMINDER = "RefreshMissionBaseDestruction";

// Switches every marker of the kind off, and gives the listed ones in order.
template <class Script>
std::vector<Ref<Script>> ListedScripts(const std::vector<uint8_t>& ids, const char* tag, const char* prefix,
                                       const char* kind) {
    const auto markers = NumberedMarkers(tag, prefix, kind);
    // Markers that the ids don't name go off too. HeadFor later shows the listed ones one at a
    // time.
    for (const auto& [number, marker] : markers) HideMarker(*marker);
    std::vector<Ref<Script>> scripts;
    for (const uint8_t id : ids) {
        const Ref<Object> marker = markers.Get(id);
        if (const Ref<Script> script = marker ? marker->GetComponent<Script>() : nullptr) {
            scripts.push_back(script);
        } else {
            // An id without a usable marker leaves no gap in the result: if 2 is missing from 1,
            // 2, 3, the script of 3 sits at index 1.
            LogError("Missing {} ID = {}", kind, id);
        }
    }
    return scripts;
}

// A collider may sit on a limb, so this climbs the parents to the object tagged as the enemy's
// root, whose name is the id that the world looks up. Null comes back when no such root is above
// the part.
Ref<Enemy> EnemyWithPart(Ref<Object> part) {
    while (part && part->Tag() != TagName::ENEMY_ROOT) part = part->Parent();
    return part ? World()->GetEnemyByID(part->Name()) : nullptr;
}

}  // namespace

ZY_COMPONENT(MissionBombScript);
ZY_COMPONENT(MissionEnemyBaseScript);

namespace {

// Switches the next target on and puts it on the radar.
void HeadFor(MissionBaseDestruction& mission, Object& target, bool isBomb) {
    ShowMarker(target);
    isBomb ? mission.AddMissionBombPoint(target) : mission.AddMissionEnemyBasePoint(target);
    // ReFreshMissionTarget aims the reminder at this stored position, so it has to change along
    // with the target.
    mission.SetEffectPosition(target.Position());
}

// A target that is done with leaves the scene and the radar, and the mission moves on. A reminder of it still waiting
// at the screen's edge goes with it: it would point back at the charge's empty pad while he carried the charge to its
// nest.
void Finish(MissionBaseDestruction& mission, Object& target) {
    HideMarker(target);
    World()->RemoveRadarPointByTransform(target);
    if (Radar()) Radar()->ForgetTargetEffect(REMINDER);
    mission.TriggerAction();
    MissionManager::GetInstance().SetLastRefreshTime();
}

}  // namespace

void MissionBombScript::SetMissionBaseDestruction(MissionBaseDestruction& mission) {
    mMissionBaseDestruction = mission;
}

// The number of bases blown up so far is the index of the base this bomb is for: with none gone
// yet, the first bomb leads to BaseScript[0]. The base comes on before Finish takes the bomb away.
void MissionBombScript::OnHeld() {
    MissionBaseDestruction& mission = *mMissionBaseDestruction;
    const int next = mission.GetBaseNumber();
    if (HasIndex(BaseScript, next) && BaseScript[next]) HeadFor(mission, BaseScript[next]->Owner(), false);
    mission.IncreaseBombNumber();
    Finish(mission, Owner());
}

void MissionEnemyBaseScript::SetMissionBaseDestruction(MissionBaseDestruction& mission) {
    mMissionBaseDestruction = mission;
}

void MissionEnemyBaseScript::Describe(Fields& f) {
    HoldZone::Describe(f);
    f("NormalExplostion", NormalExplostion).Required();
    f("FinalExplostion", FinalExplostion).Required();
    f("BombFlash", BombFlash);
    f("ExplodeDamageForPlayer", ExplodeDamageForPlayer);
    f("ExplodeDamageForEnemy", ExplodeDamageForEnemy);
    f("ExplodeRadiusForPlayer", ExplodeRadiusForPlayer);
    f("ExplodeRadiusForEnemy", ExplodeRadiusForEnemy);
    f("ExplodeDelay", ExplodeDelay);
}

void MissionEnemyBaseScript::Update() {
    // Once the charge is planted the hold logic no longer runs, so walking away can't stop the
    // count and standing there can't plant a second time.
    if (!mReadyToExplode) return HoldZone::Update();
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySoundSingle(COUNTDOWN_SOUND);
    // With a delay of 3, a charge planted at second 10 goes off in the first update after second
    // 13.
    if (Time::Now() - mStartExplodeTime > ExplodeDelay) Explode();
}

void MissionEnemyBaseScript::OnHeld() {
    // From here CarriesABomb is false, one taken against one planted, although the base still
    // stands until the count runs out.
    mMissionBaseDestruction->IncreasePlantedNumber();
    mReadyToExplode = true;
    mStartExplodeTime = Time::Now();
    if (BombFlash) BombFlash->SetActive(true);
}

void MissionEnemyBaseScript::Explode() {
    // Cleared at once, or the next update would set the charge off again.
    mReadyToExplode = false;
    if (BombFlash) BombFlash->SetActive(false);
    MissionBaseDestruction& mission = *mMissionBaseDestruction;
    Log("mCurrentBombId = {}", mission.GetBombNumber());
    // The count already includes the bomb that is going off, so it is also the index of the next
    // one. Of three bombs, the first blast sees 1 and heads for BombList[1]; the third sees 3,
    // past the end, and is the last.
    const bool isLast = mission.GetBombNumber() >= Count(BombList);
    if (!isLast && BombList[mission.GetBombNumber()]) HeadFor(mission, *BombList[mission.GetBombNumber()], true);
    Instantiate(isLast ? LAST_EXPLOSION : EXPLOSION, (isLast ? FinalExplostion : NormalExplostion)->Position());
    Instantiate(SMOKE, FinalExplostion->Position());
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) audio->PlaySound(EXPLOSION_SOUND);
    HitSoldier(!isLast);
    HitEnemies();
    // This count is what CheckIfComplete compares and what the next bomb uses to pick its base, so
    // it goes up before Finish triggers the mission's action.
    mission.IncreaseBaseNumber();
    Finish(mission, Owner());
}

// Without mayKill the damage stops one short of his health: 200 against 150 hit points becomes
// 149. Explode passes false for the last base, so the blast that completes the mission doesn't ask
// for his whole health.
void MissionEnemyBaseScript::HitSoldier(bool mayKill) const {
    const Ref<LocalPlayer> soldier = Soldier();
    if (!soldier || !soldier->InPlayingState() || !soldier->GetTransform()) return;
    // Squared distances are compared, and the edge counts as outside: with a radius of 5, exactly
    // 5 away goes unhurt.
    if (SqrDistance(soldier->GetPosition(), Owner().Position()) >= Square(ExplodeRadiusForPlayer)) return;
    DamageProperty blast(nullptr,
                         mayKill ? ExplodeDamageForPlayer : Clamp(ExplodeDamageForPlayer, 0, soldier->Hp() - 1));
    soldier->OnHit(blast);
}

void MissionEnemyBaseScript::HitEnemies() const {
    // One enemy can have several colliders in the sphere. Collecting the enemies first gives each
    // a single hit, however many of its parts were touched.
    std::vector<Ref<Enemy>> caught;
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Owner().Position(), ExplodeRadiusForEnemy, MaskOf(PhysicsLayer::ENEMY))) {
        const Ref<Enemy> enemy = EnemyWithPart(collider->Owner());
        if (enemy && !Contains(caught, enemy)) caught.push_back(enemy);
    }
    for (const Ref<Enemy>& enemy : caught) {
        DamageProperty blast(nullptr, ExplodeDamageForEnemy, PlayerDamageType::EXPLOSION);
        blast.criticalAttack = blast.isLocal = true;
        blast.wType = WeaponType::NoGun;
        blast.hitpoint = enemy->GetPosition() + Vector3::UP * HIT_HEIGHT;
        enemy->HitEnemy(*Soldier(), blast);
    }
}

void MissionBaseDestruction::LoadConfig(int row) {
    Mission::LoadConfig(row);
    const auto parameters = ParameterRow();
    if (!parameters) return;
    mBaseIdList = parameters->Ids(1);
    mBombIdList = parameters->Ids(7);
    mTotalNumber = Count(mBombIdList);
}

void MissionBaseDestruction::LevelStart() {
    Mission::LevelStart();
    // They serve as list indexes, so a level that starts again must begin at zero.
    mCurrentBaseId = mCurrentBombId = mPlantedCount = 0;
    mBaseScriptList = ListedScripts<MissionEnemyBaseScript>(mBaseIdList, TagName::MISSION_ENEMY_BASE,
                                                            MissionNamePrefix::ENEMY_BASE, "Enemy Base");
    mBombScriptList =
        ListedScripts<MissionBombScript>(mBombIdList, TagName::MISSION_BOMB, MissionNamePrefix::BOMB, "Bomb");
    std::vector<Ref<Object>> bombs;
    for (const auto& bomb : mBombScriptList) {
        bomb->BaseScript = mBaseScriptList;
        bomb->SetMissionBaseDestruction(*this);
        bombs.push_back(bomb->Owner());
    }
    for (const auto& base : mBaseScriptList) {
        base->SetMissionBaseDestruction(*this);
        base->BombList = bombs;
    }
    // The links above must be in place first, as the bomb shown here finds its base through them.
    if (!bombs.empty() && !mBaseScriptList.empty()) HeadFor(*this, *bombs.front(), true);
    // Taking and planting are separate stops: three bombs and three bases make six shares.
    ShareTimeAmong(Count(mBaseIdList) + Count(mBombIdList));
}

void MissionBaseDestruction::ReFreshMissionTarget() {
    Mission::ReFreshMissionTarget();
    PointOut(REMINDER, mEffectPosition);
}

void MissionBaseDestruction::AddMissionBombPoint(Object& bomb) {
    World()->AddRadarPoint(TagName::MISSION_BOMB, "bomb", bomb);
}

void MissionBaseDestruction::AddMissionEnemyBasePoint(Object& base) {
    World()->AddRadarPoint(TagName::MISSION_ENEMY_BASE, "enemyBase", base);
}

}  // namespace zy
