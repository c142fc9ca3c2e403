// What weapons tell the server, and what the copies of other players' shots do.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "game/companions/shield_script.h"
#include "game/player/input_controller.h"
#include "game/weapons/charge_double_pistol.h"
#include "game/weapons/nightmare_laser_script.h"
#include "game/weapons/projectile_script.h"
#include "support/firing_range.h"

namespace zy {
namespace {

using Bytes = FiringRange::Bytes;
using Bodies = std::vector<Bytes>;

// Fires weapons on a range with an opponent and compares the recorded request bodies byte by byte,
// then does the reverse for copies of other players' weapons, which must show effects without
// sending hits. The range keeps what was sent for each request number, and asking again returns
// the same bodies, so counts grow through a test. The numbers here select which request to look
// at.
constexpr int ENEMY_HIT = 108;
constexpr int FIRE_ROCKET = 114;
constexpr int HIT_PLAYER = 115;
constexpr int BOW_SWORD_CHANGE = 142;
constexpr int SHIELD_HIT = 172;
constexpr int CHARGE_INFO = 310;
constexpr int POWER_ATTACK = 311;

// The leading four bytes name the opponent as 7, the same number that a small split rocket carries
// as its target. The far flag turns into a byte of 0 or 1.
Bytes HitOnOpponent(int gunId, int factor, bool far = false) {
    return {0, 0, 0, 7, 0, static_cast<uint8_t>(gunId), static_cast<uint8_t>(factor), far, 0};
}

// The high byte comes first, so 0x26 0x48 reads as 9800. The cast brings back the sign: 0xFF 0xF6
// is -10, not 65526. A body that is too short throws instead of reading past its end.
int ShortAt(const Bytes& body, size_t offset) {
    return static_cast<int16_t>(body.at(offset) << 8 | body.at(offset + 1));
}

// What one shot of a gun should send. Guns without rockets leave the last two at their defaults,
// and rocketBytes is then never compared.
struct Kind {
    int gunId;
    size_t hits;
    size_t rockets = 0;
    size_t rocketBytes = 14;
};

class OnlineKind : public testing::TestWithParam<Kind> {};

TEST_P(OnlineKind, ReportsItsShotAndItsHit) {
    const Kind kind = GetParam();
    FiringRange range(kind.gunId);
    // No spread, so the shot goes where the range aims it.
    range.Gun().reticleWidth = 0;
    const RemotePlayer& opponent = range.AddOpponent(Mode::VS_FFA, {0, 0, 9});
    range.TakeAim(opponent);
    range.Tap();
    range.Step(0.8f);

    // If nothing was sent, resize would add an empty body, which still differs from the expected
    // one, so a silent automatic weapon fails too.
    Bodies hits = range.Sent(HIT_PLAYER);
    // An automatic weapon fires on until its clip has played once.
    if (range.Gun().IsTypeOfLoopShootingWeapon()) hits.resize(1);
    // The factor byte counts the bullets beyond the first, so a gun with a single bullet sends 0.
    EXPECT_EQ(hits, Bodies(kind.hits, HitOnOpponent(kind.gunId, range.Gun().bulletCount - 1)));
    ASSERT_EQ(range.Sent(FIRE_ROCKET).size(), kind.rockets);
    for (const Bytes& rocket : range.Sent(FIRE_ROCKET)) {
        ASSERT_EQ(rocket.size(), kind.rocketBytes);
        EXPECT_EQ(rocket[0], 0);
        EXPECT_EQ(rocket[1], kind.gunId);
    }
    if (kind.rockets == 0) return;
    const Bytes first = range.Sent(FIRE_ROCKET).front();
    // Gun 31 has two more bytes before the position, which makes its body 16 long instead of 14.
    // From there on come six shorts: three of position, then three of direction, so height is at
    // +2 and the forward part at +10.
    const size_t position = kind.gunId == 31 ? 4 : 2;
    EXPECT_NEAR(ShortAt(first, position + 2), 15, 7) << "tenths of a unit above the floor";
    EXPECT_GT(ShortAt(first, position + 10), 9800) << "forwards, in ten-thousandths";
}

// Guns 14 and 22 launch several rockets per shot, and each rocket reports its own hit. Gun 9's
// body is 18 long, four more than the plain 14.
INSTANTIATE_TEST_SUITE_P(Guns, OnlineKind,
                         testing::Values(Kind{1, 1}, Kind{2, 1}, Kind{4, 1}, Kind{5, 1}, Kind{6, 1}, Kind{7, 1},
                                         Kind{13, 1}, Kind{24, 1}, Kind{30, 1}, Kind{32, 1}, Kind{3, 1, 1},
                                         Kind{16, 1, 1}, Kind{9, 1, 1, 18}, Kind{14, 2, 2}, Kind{15, 1, 1},
                                         Kind{22, 4, 4}, Kind{31, 1, 1, 16}),
                         [](const auto& info) { return std::to_string(info.param.gunId); });

TEST(Online, ASplitRocketAndItsSmallRocketNameTheirTargets) {
    FiringRange range(28);
    range.TakeAim(range.AddOpponent(Mode::VS_FFA, {0, 0, 9}));
    range.Tap();
    range.Step(0.5f);
    const Bodies rockets = range.Sent(FIRE_ROCKET);
    ASSERT_EQ(rockets.size(), 2u);
    // Past the common 14 bytes lie four for the target. The large rocket goes first and names
    // nobody; the small one it releases names opponent 7.
    EXPECT_EQ(Bytes(rockets[0].begin() + 14, rockets[0].end()), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Bytes(rockets[1].begin() + 14, rockets[1].end()), (Bytes{0, 0, 0, 7}));
}

TEST(Online, AFarHitSaysSoAndATeamMateIsNotHit) {
    FiringRange range(13);
    // Soldier and opponent stand 38 units apart, which sets the far byte of the hit.
    range.Soldier().SetPosition({0, 0, -19});
    RemotePlayer& opponent = range.AddOpponent(Mode::VS_TDM, {0, 0, 19});
    for (const TeamName team : {TeamName::Red, TeamName::Blue}) {
        opponent.Team = team;
        range.Fire(true);
        range.TakeAim(opponent);
        range.Fire(false);
        range.Step(1.5f);
        // The record is kept across both passes, so one hit must come from the Red pass and none
        // may be added once the opponent is Blue.
        EXPECT_EQ(range.Sent(HIT_PLAYER), Bodies{HitOnOpponent(13, 0, true)});
    }
}

TEST(Online, ASwordCutFromBehindCountsMore) {
    FiringRange range(26);
    RemotePlayer& opponent = range.AddOpponent(Mode::VS_FFA, {0, 0, 3});
    range.Tap();
    range.Step(1.5f);
    // The opponent first has its back to the soldier, and this turns it to face him.
    opponent.GetObject()->SetEulerAngles({0, 180, 0});
    range.Tap();
    range.Step(1.5f);
    const Bodies cuts = range.Sent(HIT_PLAYER);
    // Each stroke reports two cuts, so index 0 belongs to the stroke from behind and index 2 to
    // the one from the front.
    ASSERT_EQ(cuts.size(), 4u);
    EXPECT_EQ(cuts[0], HitOnOpponent(26, 2));
    EXPECT_EQ(cuts[2], HitOnOpponent(26, 0));
}

TEST(Online, ASwordCutsAnOpponentsDomeButNotItsOwn) {
    FiringRange range(26);
    // The opponent stands well aside, so that the dome and not a body is what the sword meets.
    RemotePlayer& opponent = range.AddOpponent(Mode::VS_FFA, {-15, 0, -15});
    const Ref<ShieldScript> dome = Object::Create("Dome")->AddComponent<ShieldScript>();
    dome->Owner().SetPosition({0, 0, 1});
    dome->shieldRadius = 3;
    dome->shieldStarted = true;
    range.World().GetCurrentShields().push_back(dome);
    // The soldier's own dome has to come first: the count is a running one, so 0 followed by 2
    // shows that only the opponent's dome was cut.
    for (const auto& [owner, cuts] : {std::pair<Player*, size_t>{&range.Soldier(), 0}, {&opponent, 2}}) {
        dome->ownedPlayer = owner;
        range.Tap();
        range.Step(1.5f);
        EXPECT_EQ(range.Sent(SHIELD_HIT).size(), cuts);
    }
}

TEST(Online, TheBowSwordAnnouncesEachChange) {
    FiringRange range(14);
    range.AddOpponent(Mode::VS_FFA, {-15, 0, -15});
    range.Tap();
    range.Step(0.2f);
    range.HoldFire(0.7f);
    // Comparing the whole list also rules out a repeated message for the same state.
    EXPECT_EQ(range.Sent(BOW_SWORD_CHANGE), (Bodies{{0}, {1}}));
}

TEST(Online, ChargePistolsReportEachSliceAndWaitForTheServerToPowerThem) {
    FiringRange range(32);
    auto& pistols = static_cast<ChargeDoublePistol&>(range.Gun());
    range.AddOpponent(Mode::Boss, {-15, 0, -15});
    range.TakeAim(range.AddDummy({0, 0, 17}, {3, 3, 1}));
    range.AddDummy({5, 0, 17});
    range.HoldFire(7);
    Bodies expected;
    // Slices are 16 up to 48, then 12 up to 96, and the last is cut to 4 to end at 100. Only that
    // one sets the full flag in the second byte.
    for (const uint8_t charge : {16, 32, 48, 60, 72, 84, 96, 100})
        expected.push_back({charge, charge == 100, 0, 0, 0, 0});
    EXPECT_EQ(range.Sent(CHARGE_INFO), expected);
    EXPECT_FALSE(pistols.IsPower());

    range.Step(0.5f);
    // Stands in for the server's message, since a full charge alone left the pistols without power
    // above.
    pistols.setInfo(40, true);
    range.Tap();
    // Two targets of four bytes each, 101 and 102: the dummy aimed at and the one 5 units beside
    // it.
    EXPECT_EQ(range.Sent(POWER_ATTACK).at(0), (Bytes{1, 1, 0, 0, 0, 101, 0, 0, 0, 102}));
    // Power outlasts this step but not the next 0.3 seconds, so it runs for roughly six seconds.
    range.Step(5.8f);
    EXPECT_TRUE(pistols.IsPower());
    range.Step(0.3f);
    EXPECT_FALSE(pistols.IsPower());
}

TEST(Online, AnotherPlayersChainedBeamsAreDrawnAndHurtNothing) {
    FiringRange range(1);
    RemotePlayer& other = range.AddOpponent(Mode::Boss, {10, 0, 0}, 32);
    auto& pistols = static_cast<ChargeDoublePistol&>(*other.weapon);
    Dummy& from = range.AddDummy({10, 0, 8});
    Dummy& to = range.AddDummy({13, 0, 8});
    // Fire stays held for the whole test, so the copy's own beams mix with the received ones and
    // have to be sorted out below by type.
    other.inputController->inputInfo.fire = true;
    range.Step(0.2f);

    pistols.setInfo(100, true);  // the server tells of the power mode first, which brings out the power effects
    pistols.PlayVfxFromServer(1, false, from.EnemyID, to.EnemyID);
    pistols.PlayVfxFromServer(2, true, 0, to.EnemyID);
    pistols.PlayVfxFromServer(1, true, 999, to.EnemyID);  // a begin that names nobody
    pistols.PlayVfxFromServer(3, true, from.EnemyID, to.EnemyID);
    range.Step(0.1f);
    EXPECT_TRUE(pistols.IsPower());
    // The copy's own shots are beams now, too.
    std::vector<Ref<NightmareLaserScript>> received;
    for (const Ref<Object>& beam : FiringRange::Shown(EffectPoolType::W32_TRAJECTORY_02)) {
        const Ref<NightmareLaserScript> laser = beam->GetComponent<NightmareLaserScript>();
        if (laser->m_Type != NightmareLaserScript::EFireLineType::WEAPON) received.push_back(laser);
    }
    // Four calls leave two beams; the one starting from 999 finds no unit and adds none.
    ASSERT_EQ(received.size(), 2u);
    for (const Ref<NightmareLaserScript>& laser : received) {
        EXPECT_EQ(laser->targetTrans, to.GetObject());
        EXPECT_EQ(laser->targetGameUnit, &to);
        EXPECT_FALSE(laser->growing);
    }
    EXPECT_TRUE(from.hits.empty() && to.hits.empty());
    for (const int request : {ENEMY_HIT, HIT_PLAYER, POWER_ATTACK}) EXPECT_TRUE(range.Sent(request).empty());
}

class RemoteWeapon : public testing::TestWithParam<int> {};

TEST_P(RemoteWeapon, ShowsItsShotsAndDealsNoDamage) {
    FiringRange range(1);
    RemotePlayer& other = range.AddOpponent(Mode::Boss, {10, 0, 0}, GetParam());
    range.AddDummy({10, 0, 3}, {6, 6, 1});
    // A second with fire held and a second with it released, so a weapon that acts on either gets
    // its chance.
    for (const bool fire : {true, false}) {
        other.inputController->inputInfo.fire = fire;
        range.Step(1);
    }
    // Without this, a copy that never fired would pass the checks for silence.
    EXPECT_GT(other.weapon->GetLastAttackTime(), 0);
    for (const int request : {ENEMY_HIT, FIRE_ROCKET, HIT_PLAYER}) EXPECT_TRUE(range.Sent(request).empty());
}

INSTANTIATE_TEST_SUITE_P(Guns, RemoteWeapon, testing::Values(1, 2, 3, 4, 5, 6, 7, 9, 14, 22, 26, 27, 30, 32));

TEST(Online, ACopyOfARocketExplodesHarmlessly) {
    FiringRange range(1);
    Dummy& dummy = range.AddDummy({5, 0, 8});
    const Ref<ProjectileScript> copy = ProjectileScript::Launch(EffectPoolType::W3_ROCKET, {5, 1, 0}, Vector3::FORWARD);
    // Must follow Launch, which sets isLocal back to true on every projectile it hands out.
    copy->isLocal = false;
    copy->GunType = WeaponType::RPG;
    copy->flySpeed = 30;
    copy->explodeRadius = 8;
    // At 30 units a second the rocket covers the 8 units to the dummy in under 0.3 seconds, so it
    // has burst by now, with the dummy well inside the radius.
    range.Step(0.5f);
    EXPECT_EQ(FiringRange::Shown(EffectPoolType::W3_ROCKET_BOOM_7).size(), 1u);
    EXPECT_TRUE(dummy.hits.empty());
}

}  // namespace
}  // namespace zy
