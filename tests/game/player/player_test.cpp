/*
 * Drives a soldier through a simulated battle and checks the state he is left in: speed,
 * cool-downs, counts, pose, avatar, pack and seat. The `Soldier` tests share the fixture's battle
 * and soldier, while the scan-line and medic tests each make a Battle of their own. Input is held
 * as keys or a trigger, and time then moves by steps of the battle or by advancing the clock
 * alone. Since skills and weapon settings last for the rest of a test, the order of its steps
 * matters.
 */
#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "game/modes/player_boss_state.h"
#include "game/player/avatar_builder.h"
#include "game/player/fly_bag_animation_script.h"
#include "game/player/material_changer.h"
#include "game/profile/user_state.h"
#include "game/skills/armor.h"
#include "game/skills/body_type.h"
#include "game/skills/heal_bag_animation_script.h"
#include "game/vehicles/vehicle.h"
#include "game/weapons/weapon.h"
#include "soldier_fixture.h"

namespace zy {
namespace {

using Soldier = SoldierTest;

// The number of the Bag armour whose model carries the HealBagAnimationScript.
constexpr int MEDIC_PACK = 4;

TEST_F(Soldier, ShootingAndTheFlagSlowHimDown) {
    const float full = soldier.Speed();
    soldier.SetIsCapturingFlag(true);
    soldier.SetState(Player::ATTACK_STATE);
    EXPECT_FLOAT_EQ(soldier.Speed(), full * 0.42f);
    // So large a drag must not stop him or turn him round: 0.42 is what a base speed of 1 gives
    // under the same two slow-downs.
    soldier.GetWeapon()->SpeedDrag = -50;
    EXPECT_FLOAT_EQ(soldier.Speed(), 0.42f);
}

TEST_F(Soldier, ChangingWeaponsCarriesTheCoolDownOver) {
    struct Case {
        float oldInterval, newInterval, speedUp, readyIn;
    };
    // The old weapon fired 0.5 s ago, and the wait left is the longer interval less that: 1 - 0.5
    // = 0.5 s whichever weapon is the slow one. The last case halves it to 0.25 s.
    for (const Case& change : {Case{1, 0.2f, 0, 0.5f}, Case{0.2f, 1, 0, 0.5f}, Case{0.2f, 1, 0.5f, 0.25f}}) {
        Time::Advance(10);
        // The skill is added and not taken off again, so the case with a speed-up has to come
        // last.
        Give(SkillsType::CHANGE_GUN_SPEED_UP, change.speedUp);
        Weapon& from = *Battle::Profile().GetWeaponById(2);
        Weapon& to = *Battle::Profile().GetWeaponById(3);
        from.SetAttackFrequency(change.oldInterval);
        to.SetAttackFrequency(change.newInterval);
        from.SetLastAttackTime(Time::Now() - 0.5f);
        soldier.ModifyFirstCoolDownWhenChangeWeapon(from, to);
        // The change shows in the new weapon's last attack time, which may lie ahead: in the first
        // case it is 0.3 s from now, and 0.2 s more makes the 0.5 s.
        EXPECT_NEAR(to.GetLastAttackTime() + change.newInterval - Time::Now(), change.readyIn, 1e-3f);
    }
}

TEST_F(Soldier, HitsNeverOutnumberAttacksAndAComboEndsAfterThreeSeconds) {
    // No attack has been made yet, so this hit is not counted.
    soldier.HitEnemy();
    EXPECT_EQ(soldier.GetHitEnemyCount(), 0);
    soldier.Attack();
    soldier.Attack();
    soldier.HitEnemy();
    soldier.HitEnemy();
    EXPECT_EQ(soldier.GetHitEnemyCount(), 1);

    soldier.MakeCombo();
    // The second combo comes 2.9 s after the first, inside the limit, and makes the run 2. The 3.1
    // s without another clear the current run but leave the best one.
    battle.Step(2.9f);
    soldier.MakeCombo();
    battle.Step(3.1f);
    EXPECT_EQ(soldier.GetCombo(), 0);
    EXPECT_EQ(soldier.GetMaxCombo(), 2);
}

TEST_F(Soldier, HisLegsStrideWhileTheGunFollowsTheReticleInBothHands) {
    const Object& model = *soldier.GetObject();
    battle.Key("w", true);
    battle.Fire(true);
    InputEvents::MouseLook({0, 150});
    battle.Step(0.8f);
    // Measured in the model's own space, or his walking forward would pass for a stride. The box
    // starts as a single point because a `max` left at zero would stretch it to the model's
    // origin.
    Bounds foot{model.InverseTransformPoint(model.FindDescendant("Bip01 R Foot")->Position()), {}};
    foot.max = foot.min;
    for (int frame = 0; frame < 40; ++frame) {
        battle.Step();
        foot.Include(model.InverseTransformPoint(model.FindDescendant("Bip01 R Foot")->Position()));
        const Object& gun = *model.FindDescendant("r hand gun");
        EXPECT_LT(Angle(gun.Forward(), Scene::Find("Main Camera")->Forward()), 3);
        EXPECT_LT(Distance(model.FindDescendant("l hand gun")->Position(), gun.TransformPoint({0, 0, 0.3f})), 0.15f);
    }
    // Shows that the mouse did tilt his aim, without which the gun would have had nothing to
    // follow.
    EXPECT_GT(soldier.AngleV, 10);
    EXPECT_GT(foot.Size().z, 0.7f);
}

TEST_F(Soldier, TheTeleportEffectSurvivesANewAvatar) {
    soldier.DropAtSpawnPosition();
    battle.World().SetGameState(GameState::SwitchBossLevel);
    soldier.PlayTeleportAnimation();
    // The condition is asked again as the battle steps, and the result is false if 3 s pass first.
    EXPECT_TRUE(battle.StepUntil([&] { return soldier.TeleportAnimationEnds(); }, 3));
    EXPECT_FALSE(soldier.GetBodyObj()->GetComponent<Renderer>()->Enabled());
}

TEST_F(Soldier, NoBossIsMadeOfATypeThatHasNoForm) {
    // Held from before the refresh, so that the check below tells whether this very model is still
    // there.
    const Ref<Object> model = soldier.GetObject();
    soldier.RefreshAvatar(static_cast<EnemyType>(77));
    battle.Step();
    EXPECT_FALSE(soldier.IsBoss);
    EXPECT_TRUE(model);
    EXPECT_EQ(PlayerBossState::Find(25), Player::VEREZAROZI_DASH_ATTACK_STATE);
    EXPECT_EQ(PlayerBossState::Find(28), nullptr);
}

// A gun seat whose rider has no clip to end his getting off.
struct StuckGunSeat : Vehicle {
    explicit StuckGunSeat(Vector3 position) : Vehicle(EVehicleType::LONG_SWORD_CANNON) {
        GameUnit::SetObject(*Object::Create("Seat"));
        SetPosition(position);
    }
    void Loop() override {}
    void InitWeapons() override {}
    std::string GetNamePrefex() const override { return {}; }
    std::string GetOpenSoundName() const override { return {}; }
};

TEST_F(Soldier, RidersLeavingGunSeatsLandApartAndAreFreedByTheTimeLimit) {
    RemotePlayer& other = Join(7, {10, 0, 0});
    StuckGunSeat seats[] = {StuckGunSeat({0, 1, 0}), StuckGunSeat({10, 1, 0})};
    const std::array<Player*, 2> riders = {&soldier, &other};
    for (int i = 0; i < 2; ++i) {
        riders[i]->mVehicle = seats[i];
        riders[i]->SetCurrentAnimationName("");
        riders[i]->SetState(Player::GET_OFF_CARRIER_STATE);
    }
    // No clip will end the state, so this has to outlast the time limit.
    battle.Step(5.1f);
    for (int i = 0; i < 2; ++i) {
        // Each landing is measured from the rider's own seat: the second, seated at x 10, must
        // come down near x 10 and z 2.5, not on the first rider's spot.
        EXPECT_LT(Distance(riders[i]->GetPosition(), seats[i].GetPosition().Flat() + Vector3{0, 0, 2.5f}), 0.2f);
        EXPECT_TRUE(riders[i]->GetCharacterController()->Enabled());
        EXPECT_FALSE(riders[i]->mVehicle);
    }
}

TEST_F(Soldier, HisPackFlaresWhileHeMovesAndVanishesWithHim) {
    Object& pack = *soldier.GetBagObj();
    ASSERT_TRUE(pack.GetComponentInChildren<FlyBagAnimationScript>(Search::IncludeInactive));
    const auto flaring = [&] { return pack.FindDescendant("Thrust")->ActiveSelf(); };
    InputEvents::Key("w", true);
    battle.Step(0.3f);
    EXPECT_TRUE(flaring());
    EXPECT_FALSE(pack.FindDescendant("Pilot")->ActiveSelf());
    InputEvents::Key("w", false);
    battle.Step(0.3f);
    EXPECT_FALSE(flaring());

    soldier.PlayerInvisible();
    EXPECT_FALSE(soldier.GetBodyObj()->GetComponent<Renderer>()->Enabled());
    EXPECT_FALSE(pack.ActiveSelf());
    EXPECT_FALSE(soldier.GetWeapon()->Gun->ActiveSelf());
    // Hiding him twice must still be undone by one PlayerAppear, so the second call may not take
    // the hidden state for the one to restore.
    soldier.PlayerInvisible();
    soldier.PlayerAppear();
    EXPECT_TRUE(soldier.GetHeadObj()->GetComponent<Renderer>()->Enabled());
    EXPECT_TRUE(pack.ActiveSelf());
    EXPECT_TRUE(soldier.GetWeapon()->Gun->ActiveSelf());
}

// A shown weapon materialises in scan lines, then wears its own material again: as fast as its model asks, or by default
// once the sweep has reached 2 after about 2.8 s.
TEST(Materialise, ScanLinesSweepUpAndGiveTheModelItsOwnMaterialBack) {
    Battle battle;
    for (const bool tuned : {true, false}) {
        const Ref<Object> gun = Instantiate("Character/Weapon/L1/weapon01");
        // Removed at once, so that SetMaterialInfo below no longer finds it and falls back on the
        // default sweep.
        if (!tuned) DestroyNow(gun->GetComponent<MaterialChangeInfo>());
        const Ref<Renderer> renderer = gun->GetComponent<MeshRenderer>();
        ASSERT_TRUE(renderer);
        // Holding the material keeps it alive, so the later comparisons of pointers cannot match a
        // new one at the same address.
        const std::shared_ptr<Material> own = renderer->SharedMaterial();
        gun->AddComponent<MaterialChanger>()->SetMaterialInfo();
        battle.Step(0.1f);
        EXPECT_NE(renderer->SharedMaterial(), own);
        EXPECT_EQ(renderer->SharedMaterial()->MainTexture(), own->MainTexture());
        // With the model's own settings the sweep is over by 0.6 s and the changer has removed
        // itself. By default it is still running at 2.6 s, and the further 0.5 s below takes it
        // past its end.
        battle.Step(tuned ? 0.5f : 2.5f);
        EXPECT_EQ(static_cast<bool>(gun->GetComponent<MaterialChanger>()), !tuned);
        battle.Step(0.5f);
        EXPECT_EQ(renderer->SharedMaterial(), own);
        EXPECT_FALSE(gun->GetComponent<MaterialChanger>());
    }
}

// The medic's pack opens while its wearer is low on hit points, and closes once he is healed.
TEST(MedicPack, OpensWhileHeIsHurtAndClosesWhenHealed) {
    Battle battle({.prepare = [](UserState& profile) {
        profile.GetArmor(BodyType::Bag, MEDIC_PACK)->AssignLevel(1);
        profile.ChangeAvatar(BodyType::Bag, MEDIC_PACK);
    }});
    // The same wait as in the fixture, which this test does without because the pack has to be put
    // in the profile through `prepare`.
    battle.Step(2.1f);
    LocalPlayer& soldier = battle.Soldier();
    const Ref<HealBagAnimationScript> pack =
        soldier.GetBagObj()->GetComponentInChildren<HealBagAnimationScript>(Search::IncludeInactive);
    ASSERT_TRUE(pack);
    Animation& petals = *pack->Owner().GetComponent<Animation>();
    battle.Step(1);
    EXPECT_TRUE(petals.IsPlaying("shou_idle"));

    soldier.SetHp(soldier.MaxHp() / 10);
    battle.Step(1.6f);
    EXPECT_TRUE(petals.IsPlaying("fang_idle"));
    soldier.SetHp(soldier.MaxHp());
    battle.Step(2);
    EXPECT_TRUE(petals.IsPlaying("shou_idle"));
    // The closed clip must have replaced the open one, not be playing beside it.
    EXPECT_FALSE(petals.IsPlaying("fang_idle"));
}

// A missing resource or bone is logged as an error, which fails the test.
TEST_F(Soldier, EverySuitPackAndWeaponBuildsAndPlaysAllItsClips) {
    // Sample poses the model at once, so each clip is tried without stepping the battle. The model
    // is destroyed at the end, so whatever a caller wants to check on it has to come before this
    // call.
    const auto playAll = [](Ref<Object> model) {
        const Ref<Animation> animation = model->GetComponent<Animation>();
        for (const Ref<AnimationState>& clip : animation->States()) {
            animation->Play(clip->Name());
            animation->Sample();
        }
        DestroyNow(model);
    };
    AvatarBuilder& builder = AvatarBuilder::GetInstance();
    for (int16_t gun = 1; gun <= Global::TOTAL_WEAPON_NUM; ++gun) {
        // Wraps round within 1 to the total: a gun one below the total gets the last suit, and a
        // gun equal to it gets suit 1.
        const int16_t suit = gun % Global::TOTAL_ARMOR_NUM + 1;
        const AvatarBuilder::PartSet parts{
            suit, suit, suit, suit, static_cast<int16_t>(gun % Global::TOTAL_ARMOR_BAG_NUM + 1), gun};
        OnlineCustomizeData loadout;
        // The last part is the gun, which goes into the weapon list instead.
        loadout.mAvatarIdArray = {parts.begin(), parts.end() - 1};
        loadout.mWeaponIdArray = {gun, 0, 0};
        RemotePlayer& wearer = Join(gun, {}, loadout);
        EXPECT_TRUE(wearer.GetAnimation()->State("stand_" + wearer.GetWeaponAnimationSuffix() + "_shoot")) << gun;
        playAll(wearer.GetObject());
        playAll(builder.CreateUIAvatar(parts, gun == 1));
    }
    playAll(builder.CreateMainMenuAvatar({1, 1, 1, 1, 1}));
}

}  // namespace
}  // namespace zy
