/*
 * Sets up battles in the running game and reads back their state, for drive tests. Selection,
 * weapons and tutorial flags are written to the one user profile that GameApp holds, so the
 * profile has to be ready, and weapons given, before a level is loaded. Loading records stage,
 * difficulty and mode first and then calls GameWorld::LoadLevel; IsBattleRunning tells when play
 * has begun. The remaining helpers work on the live world: they spawn enemies, turn the camera,
 * and check what is alive or in the picture.
 */
#include "drive/battle_steps.h"

#include "base/log.h"
#include "engine/core/object.h"
#include "engine/host/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/bosses/enemy_boss.h"
#include "game/enemies/enemy.h"
#include "game/frame/bone_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global_data.h"
#include "game/frame/in_game_ui_script.h"
#include "game/frame/physics_layer.h"
#include "game/player/local_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/level_config.h"
#include "game/profile/user_state.h"
#include "game/weapons/weapon.h"

namespace zy {

namespace {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

void Select(int stage, int subStage, bool heroic, Mode mode) {
    Profile().SetSelectedDifficultMode(heroic ? EDifficultMode::HEROIC : EDifficultMode::NORMAL);
    Profile().SetSelectedStageIndex(stage);
    Profile().SetSelectedSubStageIndex(subStage);
    GameApp::GetInstance().GetGameMode() = {NetworkType::Single, mode};
    GlobalData::GetInstance().Partner = nullptr;
}

Mode ModeOf(int subStage) {
    switch (subStage) {
        case Global::SURVIVAL_SUB_STAGE_ID: return Mode::Survival;
        case Global::BOSS_SUB_STAGE_ID: return Mode::Boss;
        case Global::BOSS_FINAL_SUB_STAGE_ID: return Mode::BOSS_FINAL;
        default: return Mode::CamPain;
    }
}

// Degrees around the vertical axis, 0 along +z and 90 along +x, so (1, 0, 1) gives 45.
float Yaw(Vector3 direction) { return std::atan2(direction.x, direction.z) * RAD_TO_DEG; }

// Degrees above the horizontal, positive upwards. atan2 also copes with a vertical direction: (0,
// 1, 0) gives 90 with no division by zero.
float Elevation(Vector3 direction) { return std::atan2(direction.y, direction.Flat().Length()) * RAD_TO_DEG; }

}  // namespace

// Loads the game data only while the profile is uninitialised, so a repeated call keeps what
// earlier steps changed.
void EnsureProfile() {
    if (!Profile().bInit) GameApp::GetInstance().LoadGameDataIllegalWay();
    for (int i = 0; i < Global::TUTORIAL_NUMBER; ++i) Profile().SetTutorialWatched(true, i);
}

void GiveWeapon(int gunId, int level, int slot) {
    const Ref<Weapon> weapon = Profile().GetWeaponById(gunId);
    if (!weapon) throw std::invalid_argument(fmt::format("there is no weapon {}", gunId));
    weapon->SetLevel(0);  // loading upgrades it from where it is
    // The cast keeps only the low eight bits, so a level of 256 would arrive as 0.
    weapon->LoadConfig(static_cast<uint8_t>(level));
    // A weapon cannot be in two slots.
    if (const int old = IndexOf(Profile().GetBattleWeaponIDs(), static_cast<int16_t>(gunId)); old >= 0 && old != slot)
        Profile().SetBattleWeaponID(old, 0);
    Profile().SetBattleWeaponID(slot, gunId);
}

void LoadArena(const std::string& scene) {
    Select(0, Global::TOTAL_SUB_STAGE, false, Mode::CamPain);  // beyond the campaign, so that no mission runs
    GameWorld::LoadLevel(scene, ELevelType::GAME);
}

void LoadCampaignLevel(int stage, int subStage, bool heroic) {
    const LevelConfig* level = Profile().GetLevelConfig(stage, subStage);
    // Checked before Select, so an unknown level leaves the selection as it was. Stages count from
    // 0 but the message counts from 1: stage 0, sub-stage 3 reads "1-3".
    if (!level) throw std::invalid_argument(fmt::format("there is no level {}-{}", stage + 1, subStage));
    Select(stage, subStage, heroic, ModeOf(subStage));
    GameWorld::LoadLevel(level->levelName, ELevelType::GAME);
}

bool IsBattleRunning() {
    const Ref<InGameUIScript> controller = InGameUIScript::GetInstance();
    return GameApp::GetInstance().GetLevelManager().mIsLoadingFinished && controller &&
           controller->CvGetCurrentPhase() == UIStateManager::PHASE_GAME;
}

// Types from SLASHER upwards go through SpawnBoss, which takes neither the elite flag nor the
// difficulty. Throws when the spawn yields null, so callers need not test the result.
Ref<Enemy> SpawnAnyEnemy(EnemyType type, int id, Vector3 position, bool elite) {
    GameWorld& world = *GameApp::GetInstance().GetGameWorld();
    const auto enemyId = static_cast<int16_t>(id);
    const Ref<Enemy> enemy = type >= EnemyType::SLASHER
                                 ? Ref<Enemy>(GameWorld::SpawnBoss(type, enemyId, position))
                                 : world.SpawnEnemy(type, enemyId, position, elite, false, 1, world.DifficultyLevel);
    if (!enemy) throw std::runtime_error("could not spawn a " + EnumName(type));
    if (const Ref<EnemyBoss> boss = enemy.As<EnemyBoss>(); boss && type >= EnemyType::SLASHER) {
        boss->LookAtPointHorizontalAtOnce(world.GetLocalPlayer()->GetPosition());
        boss->SetState(boss->BirthState());
    }
    return enemy;
}

// Height is left out of the distance, and an enemy exactly at reach does not count.
bool LivingEnemyWithin(const GameWorld& world, Vector3 point, float reach) {
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (enemy->GetObject() && enemy->Hp() > 0 && enemy->LivingBody() &&
            Distance(enemy->GetPosition().Flat(), point.Flat()) < reach)
            return true;
    }
    return false;
}

// Uses the first collider on the ENEMY layer, or a point one unit above the unit's position if
// there is none. The unit must still have its object.
Vector3 BodyCenter(const GameUnit& unit) {
    for (const Ref<Collider>& collider : unit.GetObject()->GetComponentsInChildren<Collider>()) {
        if (collider->Owner().Layer() == PhysicsLayer::ENEMY) return collider->WorldBounds().Center();
    }
    return unit.GetPosition() + Vector3::UP;
}

void TurnReticleTo(Vector3 point) {
    ThirdPersonStandardCameraScript& camera = *GameApp::GetInstance().GetGameWorld()->GetCamera();
    // The reticle and the ray count y from opposite edges of the screen: at height 720, a reticle
    // y of 300 becomes 420.
    const Ray aim =
        Camera::Main()->ScreenPointToRay({camera.ReticlePosition.x, Screen::Height() - camera.ReticlePosition.y, 0});
    const Vector3 wanted = point - aim.origin;
    const Vector3 looking = camera.Owner().Forward();
    // The reticle need not lie in the middle of the picture.
    camera.SetHeading(Yaw(wanted) + DeltaAngle(Yaw(aim.direction), Yaw(looking)));
    // Keeps the offset between reticle and view direction. With the target at 5 degrees, the view
    // at -10 and the reticle ray at -7, the view goes to 2, and the reticle, 3 higher, lands on 5.
    camera.AngelV = Elevation(wanted) + Elevation(looking) - Elevation(aim.direction);
}

bool InPicture(const Camera& camera, Vector3 point) {
    const Vector3 at = camera.WorldToViewportPoint(point);
    // The z test rejects points behind the camera, whose x and y can still fall within 0 to 1.
    return at.z > 0 && at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1;
}

Ref<EnemyBoss> TheBoss() {
    if (const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld()) {
        for (const Ref<Enemy>& enemy : world->GetEnemies()) {
            if (const Ref<EnemyBoss> boss = enemy.As<EnemyBoss>()) return boss;
        }
    }
    return nullptr;
}

// Null unless the battle runs, the boss lives and its own player reference is in a playing state.
Ref<EnemyBoss> BossInFight() {
    const Ref<EnemyBoss> boss = TheBoss();
    if (!boss || !IsBattleRunning() || !boss->mLocalPlayer || !boss->mLocalPlayer->InPlayingState() ||
        boss->Hp() <= 0 || !boss->GetObject())
        return nullptr;
    return boss;
}

bool OnFootBeforeTheBattleLens(const Ref<LocalPlayer>& soldier) {
    const Ref<ThirdPersonStandardCameraScript> script = ThirdPersonStandardCameraScript::OnMainCamera();
    return soldier && soldier->GetObject() && Camera::Main() && script && script->Enable && soldier->InPlayingState() &&
           !soldier->InCutscene && !soldier->IsInVehicleState();
}

// Tests one eye bone against the picture's edges, not whether something hides it. A boss without
// that bone gives false.
bool AreEyesShown(const EnemyBoss& boss, const Camera& camera) {
    const Ref<Object> eye = boss.GetObject()->Find(BoneName::SLASHER_EYE);
    return eye && InPicture(camera, eye->Position());
}

}  // namespace zy
