/*
 * Runs the bombs, flashes and missiles that skills spawn: each waits for the fuse of its type and
 * then goes off. Update drives this and destroys the object after Detonate, so a slow area hands
 * its owner, skill and radius to a separate cloud that goes on pulsing. Bursts and screen flashes
 * are shown on other clients too, but hits, stuns and skill casts come only from the client where
 * the owner is the local player. The type has to be set before OnCreate, which picks the fuse by
 * it.
 */
#include "game/skills/generated_bomb.h"

#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "game/frame/effect_name.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/player_damage_type.h"
#include "game/fx/screen_flash_script.h"
#include "game/net/battle/player_requests.h"
#include "game/net/battle/weapon_requests.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/skills/skill_targets.h"
#include "game/skills/skill_triggers.h"

namespace zy {

ZY_COMPONENT(GeneratedBomb);
ZY_COMPONENT(SlowAreaScript);

namespace {

using enum ESpawnObjectType;

struct Tuning {
    ESpawnObjectType type;
    float radius;  // 0: as authored
    float fuse;
};

// The nuclear fuse of 5 seconds leaves room for its small missiles, which start after about 3,
// 3.4, 3.8, 4.2 and 4.6 seconds. A longer interval or more missiles would need a longer fuse.
constexpr Tuning TUNING[] = {
    {BOMB, 7, 1},          {FLASH, 20, 1},         {MISSLE, 10, 1.5f},      {NUCLEAR, 0, 5},
    {SLOW_AREA, 20, 1.5f}, {TRIPPLE_MISSLE, 0, 3}, {SMALL_MISSLE, 0, 1.5f}, {SLOW_BOMB, 8, 1},
};

// The server knows a skill's damage by the number of its special effect.
constexpr int BOMB_WEAPON_ID = static_cast<int>(ESpecialSkillType::REVENGE_BOMB);
constexpr int MISSILE_WEAPON_ID = static_cast<int>(ESpecialSkillType::MISSILE_ATTACK);
constexpr int NUCLEAR_WEAPON_ID = static_cast<int>(ESpecialSkillType::KILL_ALL);

constexpr int SMALL_MISSILES = 5;
constexpr float FIRST_SMALL_MISSILE_SECONDS = 3;
constexpr float SMALL_MISSILE_INTERVAL = 0.4f;
constexpr Vector3 SMALL_MISSILE_OFFSET{5, 0, 5};
constexpr int TRIPLE_MISSILES = 3;
constexpr float TRIPLE_MISSILE_INTERVAL = 6;
constexpr float SLOW_PULSE_INTERVAL = 1;

Ref<LocalPlayer> ThisDevicesPlayer() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    return world ? world->GetLocalPlayer() : nullptr;
}

void FlashScreen(float strength) {
    if (const Ref<ScreenFlashScript> flash = FindScreenFlash()) flash->Flash(strength);
}

// Looking away helps.
float FlashStrength(float degreesFromFacing) {
    // A player facing 30 degrees away from the flash gets 1, one at 90 degrees 0.75, and one with
    // his back to it 0.5.
    if (degreesFromFacing < 45) return 1;
    return degreesFromFacing < 135 ? 0.75f : 0.5f;
}

}  // namespace

void GeneratedBomb::Describe(Fields& f) {
    f("type", type);
    f("radius", radius);
    f("Burst", Burst);
}

void GeneratedBomb::OnCreate() {
    nuclearMissleTimer.SetTimer(FIRST_SMALL_MISSILE_SECONDS, false);
    for (const Tuning& tuning : TUNING) {
        if (tuning.type != type) continue;
        if (tuning.radius > 0) radius = tuning.radius;
        timer.SetTimer(tuning.fuse, false);
    }
}

void GeneratedBomb::Update() {
    // The methods called from here use this device's player and the game world without checking
    // them again, so nothing moves on until that player exists.
    if (!ThisDevicesPlayer()) return;
    if (type == NUCLEAR && smallMissleLaunchNum < SMALL_MISSILES && nuclearMissleTimer.Ready()) LaunchSmallMissile();
    if (!timer.Ready()) return;
    // A triple missile does not go off itself: LaunchMissile restarts the timer and destroys the
    // object after the last launch.
    if (type == TRIPPLE_MISSLE) return LaunchMissile();
    Detonate();
    Destroy(Owner());
}

bool GeneratedBomb::IsOwnersClient() const { return owner && owner->IsLocal(); }

void GeneratedBomb::LaunchSmallMissile() {
    // The count goes up after it is used, so the five directions are 0, 72, 144, 216 and 288
    // degrees. They form a ring about 7 units wide in radius round this device's own player, so
    // each client sees the missiles near its own player.
    const float degrees = 360.0f * smallMissleLaunchNum++ / SMALL_MISSILES;
    const Vector3 offset = Quaternion::AngleAxis(degrees, Vector3::UP) * SMALL_MISSILE_OFFSET;
    Instantiate(EffectName::SMALL_MISSLE, ThisDevicesPlayer()->GetPosition() + offset);
    nuclearMissleTimer.SetTimer(SMALL_MISSILE_INTERVAL, false);
}

void GeneratedBomb::LaunchMissile() {
    // Only the owner's client asks for the missile, or there would be a request from every client.
    // The timer and the count still run on all of them, so that each removes its object after the
    // launches at about 3, 9 and 15 seconds.
    if (IsOwnersClient()) Send(SpawnObjectRequest(MISSLE, Owner().Position(), SkillId));
    timer.SetTimer(TRIPLE_MISSILE_INTERVAL, false);
    if (++missleLaunched == TRIPLE_MISSILES) Destroy(Owner());
}

void GeneratedBomb::Detonate() {
    const Vector3 position = Owner().Position();
    // On other clients the list is empty and the loops below do nothing. The owner is dereferenced
    // only after IsOwnersClient has found that there is one.
    const auto caught = [&](Sight sight) {
        return IsOwnersClient() ? OpponentsNear(*owner, position, radius, sight) : std::vector<Ref<Player>>();
    };
    if (!Burst.empty()) Instantiate(Burst, position);
    switch (type) {
        case BOMB:
            for (const Ref<Player>& target : caught(Sight::Needed)) HitPlayerWithSkill(*owner, *target, BOMB_WEAPON_ID);
            break;
        case MISSLE:
            for (const Ref<Player>& target : caught(Sight::NotNeeded))
                HitPlayerWithSkill(*owner, *target, MISSILE_WEAPON_ID, true);
            Instantiate(EffectName::SKILL_MISSLE_BOOM, position);
            break;
        case SMALL_MISSLE: Instantiate(EffectName::SMALL_MISSLE_BOOM, position); break;
        case SLOW_BOMB:
            if (IsOwnersClient()) CastOnPlayers(caught(Sight::Needed), SkillId);
            break;
        case FLASH: return Flash();
        case NUCLEAR: return Nuke();
        case SLOW_AREA: return StartSlowArea();
        default: break;
    }
}

void GeneratedBomb::Flash() {
    if (!owner) return;
    const Player& player = *ThisDevicesPlayer();
    // The owner's client deals with the stun and shows no flash. Each other client decides for its
    // own player alone whether the screen flashes, from team, distance and line of sight.
    if (IsOwnersClient()) return StunEnemiesAround(player.GetPosition(), radius);
    if (player.IsSameTeam(*owner) || GameApp::GetInstance().GetGameMode().IsCoopMode()) return;

    const Vector3 position = Owner().Position();
    if (!player.InPlayingState() || Distance(player.GetPosition(), position) >= radius) return;
    if (!player.UnitCanBeHitByRay(position, radius)) return;
    FlashScreen(FlashStrength(Angle(player.GetTransform()->Forward(), position - player.GetPosition())));
}

void GeneratedBomb::Nuke() {
    // The screen flashes on every client, whatever the team or distance.
    FlashScreen(1);
    if (!IsOwnersClient()) return;
    const auto hit = [](const Player& target) {
        Send(
            PlayerHitPlayerRequest(target.GetChannelID(), AttackerType::PLAYER_SPECIAL_SKILL, NUCLEAR_WEAPON_ID, 0, 0));
    };
    // Every remote player in play is hit, with no check of team or distance. The owner is the
    // local player here and not in this list, so he gets his hit separately below.
    for (const Ref<RemotePlayer>& other : GameApp::GetInstance().GetGameWorld()->GetRemotePlayers()) {
        if (other->InPlayingState()) hit(*other);
    }
    hit(*owner);
    Send(PlayerPutNuclearRequest());
}

void GeneratedBomb::StartSlowArea() {
    const Ref<Object> cloud = Instantiate(EffectName::SKILL_SLOW_MISSLE_BOOM, Owner().Position());
    const Ref<SlowAreaScript> area = cloud ? cloud->GetComponent<SlowAreaScript>() : nullptr;
    if (!area) return;
    // The fields have to be set before Init, because Init pulses at once and the pulse reads all
    // three.
    area->owner = owner;
    area->SkillId = SkillId;
    area->radius = radius;
    area->Init();
}

void SlowAreaScript::Init() {
    mPulseTimer.SetTimer(SLOW_PULSE_INTERVAL, false);
    // The first pulse does not wait for the timer, so opponents already inside are slowed as the
    // cloud appears.
    Pulse();
}

void SlowAreaScript::Update() {
    // The timer is set only in Init, so the repetition rests on Ready2.
    if (mPulseTimer.Ready2()) Pulse();
}

void SlowAreaScript::Pulse() {
    // The cloud stands on every client, and without this check each of them would cast the skill
    // on the same opponents.
    if (!owner || !owner->IsLocal()) return;
    CastOnPlayers(OpponentsNear(*owner, Owner().Position(), radius, Sight::NotNeeded), SkillId);
}

}  // namespace zy
