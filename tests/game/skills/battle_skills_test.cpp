// Armour, potions, pickups and special effects in a running battle.
#include <gtest/gtest.h>

#include <set>

#include "base/numbers.h"
#include "base/unbuilt.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_emitter.h"
#include "game/frame/damage_property.h"
#include "game/frame/game_app.h"
#include "game/frame/game_data_manager.h"
#include "game/frame/physics_layer.h"
#include "game/hud/hud_online.h"
#include "game/hud/kill_streak_hud_manager.h"
#include "game/hud/user_state_hud.h"
#include "game/missions/item_script.h"
#include "game/missions/random_pick_up_manager_script.h"
#include "game/net/battle/item_requests.h"
#include "game/net/battle/player_requests.h"
#include "game/net/message_ids.h"
#include "game/net/request.h"
#include "game/net/request_tap.h"
#include "game/player/remote_player.h"
#include "game/player/third_person_standard_camera_script.h"
#include "game/profile/achievement_state.h"
#include "game/skills/advanced_skill.h"
#include "game/skills/battle_pickup.h"
#include "game/skills/dynamic_pick_up_script.h"
#include "game/skills/item.h"
#include "game/skills/player_skill.h"
#include "game/skills/skill_group.h"
#include "game/skills/temp_player_skill.h"
#include "support/battle.h"

namespace zy {
namespace {

using enum SkillsType;
using Effect = ESpecialSkillType;

// This is the item's id in the profile, and the skill that the item starts is looked up as 5000
// plus this id, so 5021. Both uses have to keep to the same number.
constexpr int HYPER_CLIP = 21;

// Handed to Battle as its prepare step, so the potion is carried from the start. Two are given so
// that a test can tell one use, which leaves 1, from none at all and from two.
void CarryHyperClips(UserState& profile) {
    profile.GetItemById(HYPER_CLIP)->SetCount(2);
    profile.SetBattleItemID(0, HYPER_CLIP);
    profile.SaveCurrentCustomize(true, 0);
}

// An instance made from a prefab carries the "(Clone)" suffix in its name, so this finds the
// effect only while an instance of it is in the scene.
bool Shows(const std::string& effect) { return bool(Scene::Find(effect + "(Clone)")); }

TEST(BattleSkills, AFullSuitGivesTheHitPointsThatTheMenuPromised) {
    // Declared before the battle because the prepare step fills it by reference, and it is read
    // again after the battle has been built.
    TempPlayerSkill preview;
    Battle battle({.prepare = [&](UserState& profile) {
        preview.SetSkillFromUserState(profile);
        // The preview has to be worked out while the profile still wears its old avatar: the
        // change runs from that avatar to the suit. Were SetAvatar called first, it would run from
        // the suit to itself.
        preview.ChangeEquipment(profile.GetAvatar(), {6, 6, 6, 6, 1}, profile);
        profile.SetAvatar({6, 6, 6, 6, 1});
        profile.SaveCurrentCustomize(true, 0);
    }});
    EXPECT_EQ(battle.Soldier().MaxHp(), 10340);
    // The menu shows the base hit points times one plus the bonus rate. The tolerance of 1 leaves
    // room for rounding in that product.
    EXPECT_NEAR(battle.Soldier().MaxHp(), preview.GetSkill(HP_BOOTH) * (1 + preview.GetSkill(HP_UP_RATE)), 1);
    EXPECT_TRUE(battle.Soldier().GetSkills().GetAdvancedSkill(2006)) << "the suit's skill";
}

TEST(BattleSkills, AFlaskIsDrunkAtTheStartAndLastsTheBattle) {
    // Nothing in the test uses the flask: building the battle alone must take one of the two and
    // put its bonus in force, so both checks can be made without a step.
    Battle battle({.prepare = [](UserState& profile) { profile.GetItemById(1)->SetCount(2); }});
    EXPECT_EQ(Battle::Profile().GetItemById(1)->GetCount(), 1);
    EXPECT_FLOAT_EQ(battle.Soldier().GetSkills().GetSkill(FINAL_DAMAGE), 0.25f);
}

TEST(BattleSkills, APotionGlowsAndRunsOut) {
    Battle battle({.prepare = CarryHyperClips});
    // The reference goes on showing the current totals, while the value copied from it before the
    // potion is drunk stays as the mark to compare with.
    const PlayerSkill& skills = battle.Soldier().GetSkills();
    const float worn = skills.GetSkill(ALL_DAMAGE);  // what the suit gives
    battle.Soldier().UseItem(HYPER_CLIP, false);
    // The two steps bracket the end of the effect: still at work after 29 seconds, gone after
    // 30.2. The glow and the bonus are checked together both times, so neither may outlast the
    // other.
    battle.Step(29);
    EXPECT_TRUE(Shows("HYPER CLIP"));
    EXPECT_FLOAT_EQ(skills.GetSkill(ALL_DAMAGE), worn + 0.5f);
    battle.Step(1.2f);
    EXPECT_FALSE(Shows("HYPER CLIP"));
    EXPECT_FLOAT_EQ(skills.GetSkill(ALL_DAMAGE), worn);
    EXPECT_EQ(Battle::Profile().GetItemById(HYPER_CLIP)->GetCount(), 1);
}

TEST(BattleSkills, ASecondPickupReplacesTheFirstAndAnUnknownOneDoesNot) {
    Battle battle;
    const PlayerSkill& skills = battle.Soldier().GetSkills();
    BattlePickupManager& pickups = *battle.Soldier().mBattlePickupManager;
    // The pickup is laid at the soldier's own feet, so he takes it by touching it and the whole
    // path from the world to his skills is run. The later ones go straight to the manager.
    GameWorld::TryCreatePickUp(LootType::PICKUP, battle.Soldier().GetPosition(), 5, 0);
    ASSERT_TRUE(battle.StepUntil([&] { return skills.HasSkill(BULLET_RES); }, 2));
    // Numbers that stand for no pickup, tried through both ways of taking one. None may end the
    // shield that is already running.
    for (const int unknown : {0, 18, 255}) {
        pickups.PickUp(unknown);
        pickups.SharePickUp(unknown, 1);
    }
    EXPECT_TRUE(skills.HasSkill(BULLET_RES) && Shows("BULLET SHIELD"));

    // The second argument is the share of the full duration: 0.1 of 20 seconds is 2 seconds, so a
    // step of 2.1 is enough to see the end. The replacement itself must be complete at once,
    // before any step.
    pickups.SharePickUp(9, 0.1f);
    EXPECT_FALSE(skills.HasSkill(BULLET_RES) || Shows("BULLET SHIELD"));
    EXPECT_TRUE(skills.HasSkill(DAMAGE_RETURN) && Shows("COUNTER SHIELD"));
    battle.Step(2.1f);
    EXPECT_FALSE(skills.HasSkill(DAMAGE_RETURN) || Shows("COUNTER SHIELD")) << "a tenth of its twenty seconds";
}

// A pickup is known by its colour on its stand: the medkit's green belongs to the pickups that heal him, so that a
// power-up seen from afar is not taken for a medkit.
TEST(BattleSkills, OnlyThePickupsThatHealShowTheMedkitsGreen) {
    // The colour is copied before the instance is destroyed, and DestroyNow removes it at once, so
    // that no extra pickup is left lying in the scene of the battle.
    const auto colourOf = [](int number) {
        const Ref<Object> pickup = Instantiate("Pickup/Battle" + std::to_string(number));
        const Color colour = pickup->GetComponentInChildren<ParticleEmitter>()->color;
        DestroyNow(pickup);
        return colour;
    };
    const Color green = colourOf(1);
    Battle battle;
    LocalPlayer& soldier = battle.Soldier();
    std::vector<int> heal;
    for (int number = 1; number <= 14; ++number) {
        // He is put back to half his life in each round. Otherwise what one pickup healed would be
        // credited to the next.
        soldier.SetHp(soldier.MaxHp() / 2);
        GameWorld::TryCreatePickUp(LootType::PICKUP, soldier.GetPosition(), static_cast<float>(number), 0);
        battle.Step(1);
        const Color colour = colourOf(number);
        // Only red, green and blue are compared; a difference in alpha alone still counts as the
        // same colour to the eye.
        const bool same = colour.r == green.r && colour.g == green.g && colour.b == green.b;
        if (same) heal.push_back(number);
        // The check works both ways: a green pickup that does not heal fails, and so does a
        // healing one of another colour.
        EXPECT_EQ(same, soldier.Hp() > soldier.MaxHp() / 2) << "pickup " << number;
    }
    EXPECT_EQ(heal, std::vector<int>{1}) << "the medkit alone of these";
}

// A wounded soldier, a Tank ahead of him and a Drone far behind.
struct Field {
    // The battle is a member declared ahead of both enemies, so it already exists when they are
    // spawned here. Moving it below them would use it before it is built.
    Field() : drone(battle.Spawn(EnemyType::DRONE, {0, 0, -19})), tank(battle.Spawn(EnemyType::TANK, {0, 0, 8})) {
        // The maximum is raised first, so that the current life does not stand above it at any
        // moment.
        tank.SetMaxHp(TANK_HP);
        tank.SetHp(TANK_HP);
        soldier.SetHp(WOUNDED);
        AchievementState& a = Achievements();
        // These counters live in the profile, and the cases compare them with absolute numbers,
        // such as 1 and then 2 for CanonCount. Whatever the profile held before has to be cleared.
        a.missle1count = a.missle2count = a.missle3count = a.CanonCount = 0;
        for (const EAchivementType type : {EAchivementType::RadarExpert, EAchivementType::KS2Canon})
            At(a.achievements, type).complete = false;
        battle.AimAt(tank);
        battle.Step();
    }

    // Steps the battle until the condition holds or the time is up. The time spent stays spent, so
    // calls in a row add up: the FLASH_REFILL case wants no pickup in the first second and one in
    // the next.
    template <class Condition>
    bool Within(float seconds, Condition holds) {
        return battle.StepUntil(holds, seconds);
    }
    bool TankIsHurtWithin(float seconds) {
        return Within(seconds, [this] { return tank.Hp() < TANK_HP; });
    }
    // The tank is looked at only once the drone's stun has shown, at that same moment. If the
    // drone is not stunned in time the answer is false, whatever the tank does.
    bool OnlyTheDroneIsStunnedWithin(float seconds) {
        return Within(seconds, [this] { return drone.IsIn(Enemy::STUN_STATE()); }) && !tank.IsIn(Enemy::STUN_STATE());
    }
    // Anything in the world's item list counts, so the list must be empty before the effect is
    // cast.
    bool DropsAPickupWithin(float seconds) {
        return Within(seconds, [this] { return !battle.World().GetItemList().empty(); });
    }
    // The damage goes in through OnHit with the tank as its source, not through SetHp, so that
    // shields and the like have their say.
    void Hurt(int damage) {
        DamageProperty hit(tank, damage);
        soldier.OnHit(hit);
    }
    // The battle goes on as a team match, with the versus HUD when asked.
    void GoOnline(bool withVersusHud = false) {
        GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::VS_TDM};
        if (!withVersusHud) return;
        const Ref<Object> hud = Object::Create("Versus HUD");
        // The object is switched off before the component joins it; in the other order the HUD
        // would be added to an active object.
        hud->SetActive(false);  // only its strike page is wanted
        // This replaces the one HUD that the whole game looks up. The destructor puts the former
        // one back.
        HUDBase::instance = hud->AddComponent<HUDOnline>();
    }
    AchievementState& Achievements() const { return *Battle::Profile().Achievement; }
    bool Completed(EAchivementType type) const { return At(Achievements().achievements, type).complete; }
    // The mode and the HUD are global, so they would leak into the next test. The body of a
    // destructor runs before the members are destroyed, so the battle is taken down with its own
    // mode and HUD in place again.
    ~Field() {
        GameApp::GetInstance().GetGameMode() = formerMode;
        HUDBase::instance = formerHud;
    }

    static constexpr int TANK_HP = 100000;
    static constexpr int WOUNDED = 600;
    // The order of the members matters from here on: the soldier, his skills, the enemies and the
    // two remembered globals are all read from a battle that is already built.
    Battle battle{{.prepare = CarryHyperClips}};
    LocalPlayer& soldier = battle.Soldier();
    PlayerSkill& skills = soldier.GetSkills();
    Enemy& drone;
    Enemy& tank;
    const GameMode formerMode = GameApp::GetInstance().GetGameMode();
    const Ref<HUDBase> formerHud = HUDBase::instance;
    // Declared before the tap that writes to it, so it is built earlier and destroyed later, and
    // the tap always has a list to write to.
    std::vector<int> sent;
    RequestTap tap{[this](const Request& request) { sent.push_back(request.requestID); }};
};

// One row of the effect table. The optional before hook runs ahead of the cast and may change the
// totals freely; didItsJob runs while the skill is on, and must itself undo whatever ending the
// skill does not.
struct EffectCase {
    Effect effect;
    const char* values;
    bool (*didItsJob)(Field&);
    void (*before)(Field&) = nullptr;
};

bool SendsNothing(Field& f) { return f.sent.empty(); }
// The bonus of 10 that the test gives the skill shows as 0.1 in the totals. Finding exactly that
// proves that the skill was on, while requests, life, stuns, items and spawned damage prove that
// nothing else happened in a second.
bool DoesNothingOfItsOwn(Field& f) {
    f.battle.Step(1);
    for (const Effect spawned : {Effect::MINE, Effect::IMPACT_WAVE, Effect::HOOK}) {
        if (f.skills.GetSpecialSkillDamage(spawned) != 0) return false;
    }
    return f.sent.empty() && f.skills.GetSkill(EXP_BOOTH) == 0.1f && f.soldier.Hp() == Field::WOUNDED &&
           f.tank.Hp() == Field::TANK_HP && !f.drone.IsIn(Enemy::STUN_STATE()) && f.battle.World().GetItemList().empty();
}
void GoOnline(Field& f) { f.GoOnline(); }
void GoOnlineWithTheVersusHud(Field& f) { f.GoOnline(true); }
bool AsksTheVersusHudForAStrike(Field& f) {
    const std::vector<std::string> reached = UnbuiltReached();
    return f.sent.empty() && Contains(reached, std::string("HUDOnline::ActiveBombPage"));
}
template <int Kind>
bool CountsAMissileOfKind(Field& f) {
    const AchievementState& a = f.Achievements();
    const int counts[] = {a.missle1count, a.missle2count, a.missle3count};
    for (int kind = 0; kind < 3; ++kind) {
        if (counts[kind] != (kind == Kind ? 1 : 0)) return false;
    }
    // Only kind 0 is held to a launch time. No step is taken after the cast, so that time must
    // equal the present one exactly.
    return (Kind != 0 || a.missleLaunchTime == Time::Now()) && f.sent.empty();
}
// A soldier who has just spawned is protected, and a hit would then prove nothing. The tank is
// moved 40 units off for the wait, and his life is set again, since the cases that follow count on
// exactly 600.
void OutliveSpawnProtection(Field& f) {
    f.tank.SetPosition(f.soldier.GetPosition() + Vector3(0, 0, 40));
    f.battle.Step(2.1f);
    f.soldier.SetHp(Field::WOUNDED);
}

// Each row runs in a Field of its own. In the first, a value of 250.7 heals 250, from 600 to 850,
// so the fraction is dropped. The position in the table is part of the test's name, so a row put
// in the middle renames those after it.
const EffectCase EFFECTS[] = {
    {Effect::RESTORE_HP, "[1,250.7]", [](Field& f) { return f.soldier.Hp() == Field::WOUNDED + 250; }},
    {Effect::TIME_CONTROLLER_AND_ENEMY_STUN, "7002", [](Field& f) { return f.OnlyTheDroneIsStunnedWithin(0); }},
    {Effect::AFFECT_TEAM_PLAYERS, "7001",
     [](Field& f) {
         const bool rallied = f.skills.HasSkill(ALL_DAMAGE);
         // Skill 7001 is put on him as if by a team mate and is not ended along with the cast
         // skill. It is taken off by hand, after the result has been read, or the totals would not
         // return to what they were.
         f.skills.TriggerOffSkillFromOtherPlayer(7001);
         return rallied;
     }},
    {Effect::AREA_CONTINUE_DAMAGE, "50",
     [](Field& f) {
         // The wait stops at the first wound, so exactly one helping of damage is compared: 50
         // percent of the current damage per second, cut to a whole number.
         return f.TankIsHurtWithin(1) && f.tank.Hp() == Field::TANK_HP - ToInt(f.soldier.GetCurrentDps() / 2);
     }},
    {Effect::TIME_TO_STACK_WITH_LIMITED, "[0.2,3]",
     [](Field& f) {
         f.battle.Step(1);
         // The skill's own 0.1 counts three times, 3 being the limit in its value, which gives
         // 0.3. The comparison is approximate because the sum is built from floats.
         return Approximately(f.skills.GetSkill(EXP_BOOTH), 0.3f);
     }},
    {Effect::EXECUTIONER, "[30,50]",
     [](Field& f) {
         // This sets 30000 of 100000, exactly the 30 percent of the value, so the limit itself
         // still counts. The bonus of 50 reads 0.5 against the tank and 0 against the drone.
         f.tank.SetHp(Field::TANK_HP * 3 / 10);
         return f.skills.GetDamageBoothDependsOnState(f.tank) == 0.5f &&
                f.skills.GetDamageBoothDependsOnState(f.drone) == 0;
     }},
    {Effect::RANDOM_PICKUP, "1", [](Field& f) { return f.DropsAPickupWithin(0); }},
    {Effect::REVENGE_RADAR, "5", [](Field& f) { return f.soldier.GetRevengePlayerId() == 7; },
     [](Field& f) { f.soldier.RevengePlayerId = 7; }},
    {Effect::KILL_ALL, "",
     [](Field& f) {
         return Contains(f.sent, RequestType::SpawnObjectRequest) &&
                At(Battle::Profile().Achievement->achievements, EAchivementType::KSMOAB).complete;
     }},
    {Effect::REVENGE_BOMB, "[1,0]", [](Field& f) { return f.OnlyTheDroneIsStunnedWithin(1.2f); }},
    {Effect::MODE_PLAYER_STATE, "[0,40]", [](Field& f) { return f.skills.GetDamageBoothDependsOnState(f.tank) == 0; }},
    {Effect::ACTIVE_LAST_SKILL, "",
     [](Field& f) {
         const bool repeated = f.skills.HasSkill(ALL_DAMAGE);
         // The repeated skill is a different one from the skill under test, so it has to be ended
         // here for the totals to match. The count of 1 shows that repeating did not take the
         // second potion.
         f.skills.GetAdvancedSkill(5000 + HYPER_CLIP)->Inactive();
         return repeated && Battle::Profile().GetItemById(HYPER_CLIP)->GetCount() == 1;
     },
     [](Field& f) {
         // Using the potion makes its skill the last one active and leaves one of two. It is ended
         // at once, so that a bonus seen later can only come from the repeat.
         f.soldier.UseItem(HYPER_CLIP, false);
         f.skills.GetAdvancedSkill(5000 + HYPER_CLIP)->Inactive();
     }},
    {Effect::GENERATE_PRESENT, "",
     [](Field& f) {
         // The wait comes first because the first entry of the list may be read only when there is
         // one. Param1 then tells a present from an ordinary pickup.
         return f.DropsAPickupWithin(0) && f.battle.World().GetItemList()[0]->Param1 >= BattlePickup::FIRST_PRESENT;
     },
     [](Field& f) { f.skills.LastTriggerEnemy = f.tank; }},
    {Effect::FLASH_REFILL, "", [](Field& f) { return !f.DropsAPickupWithin(1) && f.DropsAPickupWithin(1); }},
    {Effect::MINE, "[5,0]", [](Field& f) { return f.TankIsHurtWithin(6); }},
    {Effect::IMPACT_WAVE, "3",
     [](Field& f) { return f.Within(0.2f, [&] { return f.soldier.Hp() > Field::WOUNDED; }) && f.TankIsHurtWithin(1); }},
    {Effect::ADD_SHIELD, "[0,20]", [](Field& f) { return f.soldier.ItemShield() == f.soldier.MaxHp() / 5; }},
    {Effect::BORROWED_TIME, "",
     [](Field& f) {
         // 800 damage on 600 life would kill, yet he must be left with 1. The last skill in the
         // list is the one under test; when it ends, the whole hit of 800 comes back as a shield,
         // not just the life he lost.
         f.Hurt(800);
         const bool survived = f.soldier.Hp() == 1;
         f.skills.GetAdvancedSkills().back()->Inactive();
         return survived && f.soldier.ItemShield() == 800;
     },
     OutliveSpawnProtection},
    {Effect::HOOK, "4", [](Field& f) { return f.TankIsHurtWithin(1) && f.soldier.Hp() == Field::WOUNDED; }},
    {Effect::USE_ITEM_SPEED_UP, "0.5",
     [](Field& f) {
         // Three stacks of 0.5 give 1.5. They are added by hand, in place of using three items.
         for (int items = 0; items < 3; ++items) f.skills.GetAdvancedSkills().back()->AddStack();
         return f.skills.GetSkill(SPEED_BOOTH) == 1.5f;
     }},
    {Effect::SUPER_SHIELD, "[3,1]",
     [](Field& f) {
         f.Hurt(100);
         return f.soldier.Hp() == Field::WOUNDED && f.soldier.GetSuperShieldBooth() > 0;
     },
     OutliveSpawnProtection},
    // A radar jam in a team match counts towards its achievement; any other skill counts nothing.
    {Effect::AFFECT_ENEMY_PLAYERS, "7003",
     [](Field& f) { return f.Completed(EAchivementType::RadarExpert) && f.sent.empty(); }, GoOnline},
    {Effect::AFFECT_ENEMY_PLAYERS, "7005",
     [](Field& f) { return !f.Completed(EAchivementType::RadarExpert) && f.sent.empty(); }, GoOnline},
    // A vehicle is called only where there is room for it ahead.
    {Effect::GENERATE_VEHICLE, "",
     [](Field& f) {
         AdvancedSkill& streak = *f.skills.GetAdvancedSkills().back();
         // CanActive is more than a question: each yes adds one to CanonCount. The order of these
         // conditions therefore matters, and the achievement must still be open after the first
         // yes and complete after the second.
         const bool once = streak.CanActive() && f.Achievements().CanonCount == 1;
         const bool twice = !f.Completed(EAchivementType::KS2Canon) && streak.CanActive() &&
                            f.Achievements().CanonCount == 2 && f.Completed(EAchivementType::KS2Canon);
         const Ref<Object> wall = Object::Create("Wall");
         wall->SetLayer(PhysicsLayer::WALL_AGAINST_PALYER);
         // Three units ahead of him, where the vehicle would need its room. The step that follows
         // lets the battle take in the new collider before the question is asked again.
         wall->SetPosition(f.soldier.GetPosition() + Vector3(0, 1, 3));
         wall->AddComponent<BoxCollider>()->SetSize({6, 4, 0.5f});
         f.battle.Step();
         InfoBoxHUD& info = UserStateHUD::GetInstance().InfoBox();
         // Earlier messages are cleared so that the single one counted below is the warning for
         // this refusal. The refusal must also leave CanonCount at 2.
         info.Clear();
         const bool blocked = !streak.CanActive() && f.Achievements().CanonCount == 2 && info.Count() == 1 &&
                              info.PopInfo()->type == InfoType::Warning;
         Destroy(wall);
         return once && twice && blocked && f.sent.empty();
     }},
    // The strike page belongs to the versus HUD.
    {Effect::AOE_BUFF, "7004", AsksTheVersusHudForAStrike, GoOnlineWithTheVersusHud},
    {Effect::AOE_BUFF, "7004", SendsNothing, GoOnline},
    {Effect::MISSILE_ATTACK, "0", CountsAMissileOfKind<0>, GoOnlineWithTheVersusHud},
    {Effect::MISSILE_ATTACK, "1", CountsAMissileOfKind<1>, GoOnlineWithTheVersusHud},
    {Effect::MISSILE_ATTACK, "2", CountsAMissileOfKind<2>, GoOnlineWithTheVersusHud},
    {Effect::MISSILE_ATTACK, "3", CountsAMissileOfKind<-1>, GoOnlineWithTheVersusHud},
    {Effect::MISSILE_ATTACK, "0", CountsAMissileOfKind<-1>, GoOnline},
    // Only their skills' values do anything: the server deals the deathblow (see below), and the others are tags.
    {Effect::KILL_IN_NEXT_BLOW, "", DoesNothingOfItsOwn},
    {Effect::PLACE_HOLDER2, "", DoesNothingOfItsOwn},
    {Effect::PLACE_HOLDER3, "", DoesNothingOfItsOwn},
    {Effect::AFFECT_SPECIFIC_PLAYER, "", DoesNothingOfItsOwn},
    {Effect::HIT_DONW, "", DoesNothingOfItsOwn},
    {Effect::FLASH_BLADE, "", DoesNothingOfItsOwn},
    {Effect::CD_REDUCE, "", DoesNothingOfItsOwn},
};

class SpecialEffect : public testing::TestWithParam<EffectCase> {};

TEST_P(SpecialEffect, DoesItsJobAndLeavesTheTotalsAsTheyWere) {
    Field field;
    if (GetParam().before) GetParam().before(field);
    // Taken after the before hook, so that whatever the hook changed belongs to the starting
    // state.
    const std::string before = field.skills.ToString();
    const auto skill = std::make_shared<AdvancedSkill>();
    skill->SetOnTriggerType(EOnTriggerType::ACTIVE_SKILL);
    // Type and value are handed over as text, the type as the number of its enumerator.
    skill->SetSpecialSkillType(std::to_string(static_cast<int>(GetParam().effect)));
    skill->SetSpecialSkillValue(GetParam().values);
    skill->AddSkill(EXP_BOOTH, 10);
    skill->InitToPlayerSkill(field.skills);

    skill->Active();
    EXPECT_TRUE(GetParam().didItsJob(field));
    skill->Inactive();
    // The full text of the totals is compared, so a leftover in any skill that it lists is caught,
    // not just in the bonus given here.
    EXPECT_EQ(field.skills.ToString(), before);
    // The skill's own figure must remain 10, even where its share in the totals was stacked while
    // it was on.
    EXPECT_EQ(skill->GetSkill(EXP_BOOTH), 10);
    // The EXECUTIONER case leaves the tank at 30 percent of its life, so a bonus that outlived its
    // skill would show up here.
    EXPECT_EQ(field.skills.GetDamageBoothDependsOnState(field.tank), 0);
}

INSTANTIATE_TEST_SUITE_P(Every, SpecialEffect, testing::ValuesIn(EFFECTS), [](const auto& info) {
    return "Effect" + std::to_string(static_cast<int>(info.param.effect)) + "_" + std::to_string(info.index);
});

// In a match an effect that puts something into the field asks the server to, and the server's answer makes it.
struct SpawnCase {
    Effect effect;
    const char* values;
    int requestId;
    std::vector<uint8_t> body;
};

using Bytes = std::vector<uint8_t>;
constexpr Vector3 CASTER_AT = {1.5f, 0, -2};
// Each coordinate is a signed 16-bit number, high byte first: 1.5 becomes 15, or 0x000f, and -2
// becomes -20, or 0xffec.
const Bytes AT = {0x00, 0x0f, 0x00, 0x00, 0xff, 0xec};  // tenths of a unit
// Looking up is sent as negative: 12.5 degrees become -125, or 0xff83, while 30 degrees become
// 300, or 0x012c.
const Bytes AIM = {0xff, 0x83, 0x01, 0x2c};             // pitch 12.5 up, yaw 30, as tenths of a degree

Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The first byte names what is to be spawned; for REVENGE_BOMB it is the first of its two values.
// The second follows the place only when it is not 0: 7004 is 0x1b5c. AT and AIM stand above this
// table so that they are initialised before it copies them.
const SpawnCase SPAWNS[] = {
    {Effect::KILL_ALL, "", 148, Joined({{3}, AT})},
    {Effect::MINE, "[5,0]", 148, Joined({{7}, AT})},
    {Effect::REVENGE_BOMB, "[0,0]", 148, Joined({{0}, AT})},
    {Effect::REVENGE_BOMB, "[9,7004]", 148, Joined({{9}, AT, {0x1b, 0x5c}})},
    {Effect::IMPACT_WAVE, "3", 148, Joined({{8}, AT, AIM})},
    {Effect::HOOK, "4", 148, Joined({{10}, AT, AIM, {0, 0, 0, 0}})},  // nobody in sight
    {Effect::TIME_CONTROLLER_AND_ENEMY_STUN, "7002", 123, PlayerBuffRequest({}, 7002).GetBody().GetValidBytes()},
};

class OnlineSpawn : public testing::TestWithParam<SpawnCase> {};

TEST_P(OnlineSpawn, AsksTheServerWithTheCastersPlaceAndAim) {
    Battle battle;
    std::vector<std::pair<int, Bytes>> sent;
    RequestTap tap{[&](const Request& request) { sent.emplace_back(request.requestID, request.GetBody().GetValidBytes()); }};
    const GameMode single = GameApp::GetInstance().GetGameMode();
    GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::VS_TDM};
    battle.Soldier().SetPosition(CASTER_AT);
    battle.World().GetCamera()->AngelV = 12.5f;
    battle.World().GetCamera()->AngelH = 30;
    // Counted after the battle is fully set up and just before the cast, so that only an object
    // made by the cast itself could change the number.
    const std::size_t shownBefore = Scene::Roots().size();

    const auto skill = std::make_shared<AdvancedSkill>();
    skill->SetOnTriggerType(EOnTriggerType::ACTIVE_SKILL);
    skill->SetSpecialSkillType(std::to_string(static_cast<int>(GetParam().effect)));
    skill->SetSpecialSkillValue(GetParam().values);
    skill->InitToPlayerSkill(battle.Soldier().GetSkills());
    skill->Active();
    // The whole list is compared, so a second request would fail the test just as a wrong byte
    // would.
    EXPECT_EQ(sent, (std::vector<std::pair<int, Bytes>>{{GetParam().requestId, GetParam().body}}));
    EXPECT_EQ(Scene::Roots().size(), shownBefore) << "the answer makes the object, not the cast";
    skill->UninitFromPlayerSkill();
    GameApp::GetInstance().GetGameMode() = single;
}

INSTANTIATE_TEST_SUITE_P(Every, OnlineSpawn, testing::ValuesIn(SPAWNS), [](const auto& info) {
    return "Effect" + std::to_string(static_cast<int>(info.param.effect)) + "_" + std::to_string(info.index);
});

TEST(BattleSkills, EveryRowOfTheSkillSheetRunsAndTogetherTheyUseEveryTriggerAndEffect) {
    Battle battle;
    // Effects of every kind go off around him while time passes, and he has to live through all
    // the rows.
    battle.Soldier().ToggleInvincible();
    const GameDataTable& sheet = GetSheet(DataFileName::SKILL, DataSheetName::SKILL_ALL);
    std::set<int> on, off, effects;
    for (int row = 0; row < sheet.Count() - 1; ++row) {
        const auto skill = std::make_shared<AdvancedSkill>();
        skill->LoadConfig(sheet, row);
        on.insert(static_cast<int>(skill->GetOnTriggerType()));
        off.insert(static_cast<int>(skill->GetOffTriggerType()));
        effects.insert(static_cast<int>(skill->GetSpecialSkillType()));
        skill->InitToPlayerSkill(battle.Soldier().GetSkills());
        skill->Active();
        battle.Step();
        // Each skill is removed before the next one is loaded, so that the rows do not pile up on
        // the soldier.
        skill->UninitFromPlayerSkill();
    }
    for (int pickup = 1; pickup <= BattlePickup::PICKUP_COUNT; ++pickup)
        battle.Soldier().mBattlePickupManager->PickUp(pickup);
    battle.Step(2);

    // Builds the set from 0 to last, both included: upTo(2) is {0, 1, 2}. Comparing whole sets
    // demands that every number occurs and that no other does, so each enumerator named below has
    // to be the last of its enum.
    const auto upTo = [](int last) {
        std::set<int> all;
        for (int n = 0; n <= last; ++n) all.insert(n);
        return all;
    };
    EXPECT_EQ(on, upTo(static_cast<int>(EOnTriggerType::USE_A_ITEM)));
    EXPECT_EQ(off, upTo(static_cast<int>(EOffTriggerType::SKILL_COOLDOWN)));
    EXPECT_EQ(effects, upTo(static_cast<int>(Effect::SUPER_SHIELD)));
}

TEST(BattleSkills, OnlyTheLocalPlayerOfAMatchReportsThePickupsThatItTakes) {
    Battle battle;
    std::vector<std::vector<uint8_t>> sent;
    RequestTap tap{[&](const Request& request) { sent.push_back(request.GetBody().GetValidBytes()); }};
    BattlePickupManager& own = *battle.Soldier().mBattlePickupManager;
    own.PickUp(5);
    EXPECT_TRUE(sent.empty()) << "single play";

    const GameMode single = GameApp::GetInstance().GetGameMode();
    GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::VS_TDM};
    PlayerSkill& skills = battle.Soldier().GetSkills();
    // The battle was built in single play, so the player and his pickup manager are set up again
    // once the mode has changed.
    skills.SetPlayer(battle.Soldier());
    own.Init(skills);
    own.PickUp(9);
    // A shared pickup and one taken by a remote player must both stay unreported. Only the 9 that
    // he took himself may appear, as a body of one byte.
    own.SharePickUp(4, 0.5f);
    const auto mate = std::make_shared<RemotePlayer>();
    mate->CreateUserState({1}, {1, 1, 1, 1, 1});
    mate->Init();
    mate->mBattlePickupManager->PickUp(5);
    EXPECT_EQ(sent, (std::vector<std::vector<uint8_t>>{{9}}));
    GameApp::GetInstance().GetGameMode() = single;
}

TEST(KillStreaks, RepeatingFiresTheLastStreakAgainInSilenceButNeverTheDoomsday) {
    Battle battle;
    std::vector<int> sent;
    RequestTap tap{[&](const Request& request) { sent.push_back(request.requestID); }};
    PlayerSkill& skills = battle.Soldier().GetSkills();
    SkillGroup recon("Kill streak 1"), doomsday("Kill streak 9");
    recon.InitSkillInfo(4001);
    doomsday.InitSkillInfo(4011);
    recon.InitToPlayerSkill(skills);
    doomsday.InitToPlayerSkill(skills);

    // The doomsday is tried first, while neither streak has been active, so a refusal cannot be
    // mistaken for one that has already run out.
    skills.SetLastActiveSkill(4011);
    skills.ActiveLastSkill();
    EXPECT_FALSE(skills.GetAdvancedSkill(4011)->IsActived());
    skills.SetLastActiveSkill(4001);
    skills.ActiveLastSkill();
    EXPECT_TRUE(skills.GetAdvancedSkill(4001)->IsActived() && skills.HasSkill(SkillsType::RADAR_FOCUS));
    EXPECT_TRUE(sent.empty()) << "single play reports nothing";
}

TEST(KillStreaks, AGrantedStreakGetsOneButtonOnlyWhenItsSkillIsCarried) {
    Battle battle;
    PlayerSkill& skills = battle.Soldier().GetSkills();
    SkillGroup deathblow("Kill streak 14");
    deathblow.InitSkillInfo(4013);
    deathblow.InitToPlayerSkill(skills);
    battle.Step(0.1f);  // the HUD comes up
    KillStreakHUDManager& bar = *HUDBase::instance->m_KillStreakHUDManager;
    for (const int granted : {14, 14, 4, 99}) skills.EnableKillStreak(granted);
    ASSERT_EQ(bar.GetKillStreakList().size(), 1u) << "14 twice, 4 not carried, 99 unknown";
}

// The server deals the killing blow; the player tells it that the streak is on and when it has ended.
TEST(KillStreaks, ADeathblowIsToldToTheServerAndEndsWithTheNextKill) {
    Battle battle;
    using Sent = std::vector<std::pair<int, std::vector<uint8_t>>>;
    Sent sent;
    // The full bytes are kept, not just the body, since they are compared with requests built
    // afresh.
    RequestTap tap{[&](const Request& request) { sent.emplace_back(request.requestID, request.GetBytes()); }};
    const GameMode single = GameApp::GetInstance().GetGameMode();
    GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::VS_TDM};
    PlayerSkill& skills = battle.Soldier().GetSkills();
    skills.SetPlayer(battle.Soldier());  // as in a match: the local player's switches are reported
    SkillGroup deathblow("Kill streak 14");
    deathblow.InitSkillInfo(4013);
    deathblow.InitToPlayerSkill(skills);
    const AdvancedSkill& skill = *skills.GetAdvancedSkill(4013);
    ASSERT_EQ(skill.GetSpecialSkillType(), Effect::KILL_IN_NEXT_BLOW);

    skills.SetLastActiveSkill(4013);
    skills.ActiveLastSkill();
    EXPECT_TRUE(skill.IsActived());
    // The order counts: the server first hears that the skill is on, and then that the streak has
    // been used.
    EXPECT_EQ(sent, (Sent{{155, PlayerSkillCheckRequest(true, 8, 4013).GetBytes()},
                          {145, KillStreakUsedRequest(14, false).GetBytes()}}));
    // Spelled out byte by byte, because the comparison above uses the same class on both sides. 1
    // means on, then comes the 8, then the skill id in four bytes, high byte first: 0x0fad is
    // 4013.
    EXPECT_EQ(PlayerSkillCheckRequest(true, 8, 4013).GetBody().GetValidBytes(),
              (std::vector<uint8_t>{1, 8, 0, 0, 0x0f, 0xad}));
    // Emptied so that the next comparison sees only what the kill itself sends, a single report
    // that the skill is off.
    sent.clear();
    skills.PlayerKillOthers();
    EXPECT_FALSE(skill.IsActived());
    EXPECT_EQ(sent, (Sent{{155, PlayerSkillCheckRequest(false, 8, 4013).GetBytes()}}));
    GameApp::GetInstance().GetGameMode() = single;
}

TEST(PickupPoints, OnlyRandomPointsAreQueuedAndEachAtMostOnce) {
    Battle battle;
    RandomPickUpManagerScript& manager = *Object::Create("Pickups")->AddComponent<RandomPickUpManagerScript>();
    using Type = DynamicPickUpScript::PickUpType;
    const auto spawn = [&](Type type) {
        const Ref<DynamicPickUpScript> point = Object::Create("Point")->AddComponent<DynamicPickUpScript>();
        point->m_Type = type;
        point->pickUpList = {{LootType::PICKUP, 3, 0}};
        // The manager has to be known before the pickup is created, because creating it is what
        // puts a random point into the queue.
        point->setManager(manager);
        point->CreatePickUp();
        return point;
    };
    const auto first = spawn(Type::RANDOM), middle = spawn(Type::RANDOM), last = spawn(Type::RANDOM);
    const auto fixed = spawn(Type::FIXED), streak = spawn(Type::KILL_STREAK);
    // The first point is already queued, so creating again must not add it twice. The streak point
    // was not queued, so destroying its item must not lower the count, which stays at 3.
    first->CreatePickUp();
    streak->DestoryItem();
    EXPECT_EQ(manager.randomPickUpCount, 3);

    middle->ItemPickUp();
    // Taking the same pickup twice must unlink the point once: the count goes from 3 to 2, not to
    // 1, and the first point is joined directly to the last.
    middle->ItemPickUp();
    EXPECT_TRUE(manager.GetFirst() == first && first->GetNext() == last && manager.GetLast() == last);
    EXPECT_EQ(manager.randomPickUpCount, 2);
    // The list has one entry, at index 0, so index 1 is refused and the point stays empty.
    EXPECT_FALSE(middle->CreatePickUp(1, 5) || middle->isHasItem()) << "the server named an entry that it lacks";
}

TEST(PickupPoints, OnlineAPointAsksTheServerAndItsAnswerPlacesThePickup) {
    Battle battle;
    std::vector<std::pair<int, std::vector<uint8_t>>> sent;
    RequestTap tap{[&](const Request& request) {
        sent.emplace_back(request.requestID, request.GetBody().GetValidBytes());
    }};
    RandomPickUpManagerScript& manager = *Object::Create("Pickups")->AddComponent<RandomPickUpManagerScript>();
    const Ref<DynamicPickUpScript> point = Object::Create("Point")->AddComponent<DynamicPickUpScript>();
    point->m_Type = DynamicPickUpScript::PickUpType::RANDOM;
    point->pickUpList = {{LootType::PICKUP, 3, 0}};
    point->IdInOnlineMode = 4;
    point->setManager(manager);
    const GameMode single = GameApp::GetInstance().GetGameMode();
    GameApp::GetInstance().GetGameMode() = {NetworkType::MultiPlayer_Internet, Mode::VS_TDM};

    // Without arguments, a point in a match only asks: it returns 0, sends its online id 4 in the
    // request and places nothing.
    EXPECT_EQ(point->CreatePickUp(), 0);
    EXPECT_EQ(sent, (std::vector<std::pair<int, std::vector<uint8_t>>>{{150, {4, 0}}}));
    EXPECT_TRUE(battle.World().GetItemList().empty() && !point->GetItemScript());

    // The form with arguments carries the server's answer: the index of the entry in pickUpList,
    // and the sequence number that the new item must then bear.
    EXPECT_TRUE(point->CreatePickUp(0, 12));
    ASSERT_TRUE(point->GetItemScript());
    EXPECT_EQ(point->GetItemScript()->sequenceID, 12);
    EXPECT_EQ(battle.World().GetItemList().size(), 1u);
    GameApp::GetInstance().GetGameMode() = single;
}

}  // namespace
}  // namespace zy
