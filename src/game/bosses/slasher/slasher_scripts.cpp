/*
 * Moves the things that the Slasher looses and deals their damage when they touch something.
 * Whoever spawns one fills in its speed, damage and attacker; from then on Update carries it and
 * OnTriggerEnter decides by physics layer what happens. A thorn falls, sticks and bursts, a blade
 * runs along the floor until a wall, and a hurled stick bounces until a wall holds it. The fires
 * of a wave do no damage alone but pass each touch to one root, whose single hit check they share.
 */
#include "game/bosses/slasher/slasher_scripts.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "game/companions/shield_script.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/frame/global.h"
#include "game/frame/physics_layer.h"
#include "game/fx/audio_manager.h"
#include "game/net/battle/player_requests.h"
#include "game/player/local_player.h"
#include "game/player/remote_player.h"
#include "game/profile/user_state.h"

namespace zy {
namespace {

using namespace PhysicsLayer;

GameWorld& World() { return *GameApp::GetInstance().GetGameWorld(); }
const GameMode& CurrentMode() { return GameApp::GetInstance().GetGameMode(); }

}  // namespace

ZY_COMPONENT(SlasherStickScript);
ZY_COMPONENT(SlasherThornScript);
ZY_COMPONENT(SlasherBladeScript);
ZY_COMPONENT(SlasherWaveRootScript);
ZY_COMPONENT(SlasherWaveScript);
ZY_COMPONENT(SlasherStickDropScript);

void SlasherStickScript::Describe(Fields& f) {
    f("ID", ID);
    // The states that fetch the stick dereference both marks without a test, so every stick needs
    // them set.
    f("SlasherStart", SlasherStart).Required();
    f("SlasherEnd", SlasherEnd).Required();
    f("Obstacle", Obstacle).Required();
}

void SlasherThornScript::SetSlasher(GameUnit& slasher) { Attacker = slasher; }

// The fuse burns from here, through the flight as well. With an ExplosionTime of 3 and a flight of
// 1 second, the thorn stays in the ground for 2; after a flight longer than 3 it bursts on the
// first Update after landing.
void SlasherThornScript::Start() { mStartTime = Time::Now(); }

void SlasherThornScript::Update() {
    // Time is looked at only once the thorn has stopped, so one still in the air never bursts by
    // its fuse.
    if (mIsStop) {
        if (Time::Now() - mStartTime > ExplosionTime) Explode();
        return;
    }
    Speed.y += GRAVITY * Time::Delta();
    Owner().Translate(Speed * Time::Delta(), Space::World);
    // Facing follows the velocity, so the thorn tips over along its arc.
    Owner().SetForward(Speed);
}

void SlasherThornScript::OnTriggerEnter(Collider& other) {
    const int layer = other.Owner().Layer();
    if (layer == FLOOR || layer == WALL_AGAINST_BULLET) mIsStop = true;
    if (layer == PLAYER || layer == REMOTE_PLAYER) Explode();
}

void SlasherThornScript::Explode() {
    // Several triggers, or a trigger and the fuse, can call this before the object is gone. The
    // test keeps it to one burst and one round of damage.
    if (Owner().AwaitsDestruction()) return;
    Destroy(Owner());
    Instantiate("_Old/_Effect/Mutalisk/bug_04_bow", Owner().Position());
    // Outside boss-versus-player each client hurts its own player. In that mode only the client
    // whose player is the boss reports hits, and the others just show the burst, so no hit is
    // counted twice.
    if (!CurrentMode().IsBossVSPlayer()) {
        HurtLocalPlayer();
    } else if (World().GetLocalPlayer()->IsBoss) {
        ReportHitsOnRemotePlayers();
    }
    if (const Ref<AudioManager> audio = AudioManager::GetInstance())
        audio->PlaySoundAt(AudioName::SLASHER_SPIKE_EXPLODE, Owner().Position());
}

void SlasherThornScript::HurtLocalPlayer() const {
    LocalPlayer& player = *World().GetLocalPlayer();
    const Vector3 way = player.GetPosition() - Owner().Position();
    if (way.Length() >= ExplodeRadius) return;
    // The ray ends at the player, so a wall behind does not shelter, while one in between does.
    if (Physics::Raycast({Owner().Position(), way}, way.Length(), MaskOf(WALL_AGAINST_BULLET))) return;
    DamageProperty hit(Attacker, Damage, PlayerDamageType);
    player.OnHit(hit);
}

void SlasherThornScript::ReportHitsOnRemotePlayers() const {
    DamageProperty hit(Attacker, Damage, PlayerDamageType);
    hit.weaponid = DamageType;
    hit.mAttackerType = AttackerType::PLAYER_BOSS;
    const Vector3 here = Owner().Position();
    for (const Ref<RemotePlayer>& player : World().GetRemotePlayers()) {
        if (!player->GetObject() || SqrDistance(here, player->GetPosition()) >= Square(ExplodeRadius)) continue;
        // The ray aims one unit above the player's position, and the first thing it meets decides:
        // a player is reported as hit, a shield takes the blow in the player's place, and a plain
        // wall stops it.
        const auto met = Physics::Raycast({here, player->GetPosition() + Vector3::UP - here}, ExplodeRadius,
                                          MaskOf(WALL_AGAINST_BULLET, VOID_SHIELD, REMOTE_PLAYER));
        if (!met) continue;
        const Object& struck = met->collider->Owner();
        if (struck.Layer() == REMOTE_PLAYER) {
            Send(PlayerHitPlayerRequest(hit, player->GetChannelID(), 0));
        } else if (const Ref<ShieldScript> shield = struck.GetComponentInParents<ShieldScript>()) {
            shield->PlayerHitShield(hit);
        }
    }
}

void SlasherBladeScript::Describe(Fields& f) {
    f("MinScale", MinScale);
    f("MaxScale", MaxScale);
    f("ScaleSpeed", ScaleSpeed);
}

void SlasherBladeScript::Start() {
    constexpr float MAX_FLIGHT_SECONDS = 10;
    mCurrentScale = MinScale;
    Owner().SetLocalScale(Vector3::ONE * mCurrentScale);
    // Ends a blade that never meets a wall.
    Destroy(Owner(), MAX_FLIGHT_SECONDS);
}

void SlasherBladeScript::Update() {
    Owner().Translate(Speed * Time::Delta(), Space::World);
    // Growth stops at MaxScale: from 1 to 3 at a ScaleSpeed of 2 takes one second.
    mCurrentScale = Clamp(mCurrentScale + ScaleSpeed * Time::Delta(), MinScale, MaxScale);
    Owner().SetLocalScale(Vector3::ONE * mCurrentScale);
}

void SlasherBladeScript::OnTriggerEnter(Collider& other) {
    const int layer = other.Owner().Layer();
    if (layer == WALL_AGAINST_BULLET) {
        Destroy(Owner());
    } else if (layer == FLOOR && !mHitGround) {
        mHitGround = true;
        // Dropping the vertical part alone would slow the blade, so the full speed is put back:
        // (0, -6, 8) with a SpeedValue of 10 becomes (0, 0, 10).
        Speed = Speed.Flat().Normalized() * SpeedValue;
    }
    mHitCheck.OnHit(Attacker, other.Owner(), DamageType, Damage, PlayerDamageType, 0);
}

void SlasherWaveRootScript::Start() { mHitCheck.mTransform = Owner(); }

void SlasherWaveRootScript::Burn(Object& target) {
    // A touch that the hit check does not count ends here, so it cannot spoil the achievement
    // below.
    if (!mHitCheck.OnPassiveHit(Attacker, target, DamageType, Damage, PlayerDamageType, KnockSpeed)) return;
    // Dodging every wave of the first stage's boss is an achievement.
    const UserState& profile = GameApp::GetInstance().GetUserState();
    if (profile.GetSelectedStageIndex() == 0 && profile.GetSelectedSubStageIndex() == Global::BOSS_FINAL_SUB_STAGE_ID)
        World().GetLocalPlayer()->mGetSlasherWaveHited = true;
}

void SlasherWaveScript::Describe(Fields& f) {
    f("RootScript", RootScript).Required();
    f("Delay", Delay);
    f("Duration", Duration);
}

void SlasherWaveScript::Start() {
    const Ref<Collider> flames = Owner().GetComponent<Collider>();
    // Both delays count from Start: a Delay of 0.5 and a Duration of 2 burn from 0.5 to 2.5
    // seconds. Start does not switch the collider off, so it has to be off beforehand.
    CallAfter(Delay, [flames] { flames->SetEnabled(true); });
    CallAfter(Delay + Duration, [flames] { flames->SetEnabled(false); });
}

void SlasherWaveScript::OnTriggerEnter(Collider& other) { RootScript->Burn(other.Owner()); }

void SlasherStickDropScript::Update() {
    if (mIsStop) return;
    // No gravity is applied; the stick flies straight, and only a touch of the floor turns it
    // upwards.
    Owner().Translate(MoveSpeed * Time::Delta(), Space::World);
    Owner().Rotate(Vector3::RIGHT, RotateSpeed * Time::Delta());
}

void SlasherStickDropScript::OnTriggerEnter(Collider& other) {
    if (mIsStop) return;
    const int layer = other.Owner().Layer();
    if (layer == WALL_AGAINST_BULLET) StickInWall();
    // Always upwards: it may touch two pieces of floor in one bounce.
    if (layer == FLOOR) MoveSpeed.y = std::abs(MoveSpeed.y);
    if (layer == PLAYER && !mHitPlayer) HitLocalPlayer();
}

void SlasherStickDropScript::StickInWall() {
    mIsStop = true;
    // From now on the stick counts as a wall: thorns stick in it, blades end on it, and it
    // shelters from a thorn's burst.
    Owner().SetLayer(WALL_AGAINST_BULLET);
    Owner().GetComponent<Collider>()->SetTrigger(false);
    if (Obstacle) Obstacle->SetEnabled(true);
    if (const Ref<AudioManager> audio = AudioManager::GetInstance()) {
        audio->StopSound(AudioName::SLASHER_WEAPON_SPIN, Owner());
        audio->PlaySoundAt(AudioName::SLASHER_WEAPON_HIT, Owner().Position());
    }
}

void SlasherStickDropScript::HitLocalPlayer() {
    // Set before anything else, so that one throw hurts the player at most once.
    mHitPlayer = true;
    const Ref<LocalPlayer> player = World().GetLocalPlayer();
    if (!player) return;
    DamageProperty hit(Attacker, Damage, PlayerDamageType);
    player->OnHit(hit);
    // The sign follows the player's facing. A stick flying along (0, 0, 1) at a player who faces
    // (0, 0, -1) makes an angle of 180 and a negative knock; one that comes from behind makes 0
    // and a positive knock. Measured along the player's forward, both point the way the stick
    // flies.
    const bool facesStick = Angle(player->GetTransform()->Forward().Flat(), MoveSpeed.Flat()) > 90;
    const float knock = facesStick ? -KnockSpeed : KnockSpeed;
    player->OnKnocked(knock);
    if (CurrentMode().IsMultiPlayer()) Send(PlayerOnKnockedRequest(knock, player->GetChannelID()));
}

}  // namespace zy
