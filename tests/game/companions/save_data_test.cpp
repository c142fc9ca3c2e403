/*
 * Checks a companion's saved data from several sides: the bytes it is loaded from and written to,
 * what it adds to the skill totals while it is taken on, and what levelling up and dismantling do.
 * `Loaded` builds a companion from a raw save block, `Reply` builds a service answer at a chosen
 * level. Dismantling is checked on the shared user profile, so that test first resets it with
 * `Init`.
 */
#include <gtest/gtest.h>

#include "base/byte_stream.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_savedata.h"
#include "game/frame/game_app.h"
#include "game/profile/user_state.h"
#include "game/skills/player_skill.h"

namespace zy {
namespace {

// Kind 4, attributes bullet resistance 12 % and life 30 %, passive skills 1 (vehicle speed) and 8 (boss hunter).
ZyVoidResponseData Reply(int level) { return {5, 4, static_cast<uint8_t>(level), {1, 8}, {{7, 12}, {12, 30}}}; }

// The block holds kind, level, attribute count, attributes, passive count and then two-byte ids,
// low byte first: 0x05, 0x00 is 5. It carries no companion id, so 9 is handed to `Load`
// separately.
ZyVoidSavedata Loaded(const Bytes& block) {
    ByteReader reader(block);
    ZyVoidSavedata companion;
    companion.Load(reader, 9);
    return companion;
}

TEST(CompanionSaveData, ABlockFillsTheTwoPassiveSlotsAndAReplyKeepsWhatItHas) {
    const ZyVoidSavedata one = Loaded({4, 2, 0, 1, 0x05, 0x00});
    EXPECT_EQ(one.GetPassiveSkillIds(), (std::vector<int16_t>{5, 0}));
    EXPECT_EQ(one.GetId(), 9);
    // The block lists three ids but a loaded companion has two slots, so 7 is left out.
    const ZyVoidSavedata three = Loaded({4, 2, 0, 3, 0x05, 0x00, 0x06, 0x00, 0x07, 0x00});
    EXPECT_EQ(three.GetPassiveSkillIds(), (std::vector<int16_t>{5, 6}));

    ZyVoidSavedata fromReply(ZyVoidResponseData{5, 4, 3, {3, 8, 2}, {{7, 12}}});
    ByteWriter writer;
    fromReply.Save(writer);
    const Bytes written = writer.Written();
    // Kind, level and attribute count take 3 bytes, the one attribute 3, the passive count 1 and
    // the ids 2 each: 13 in all, with the passive count at index 6.
    ASSERT_EQ(written.size(), 3 + 3 + 1 + 3 * 2u);
    EXPECT_EQ(written[6], 3) << "three passive skills";
}

TEST(CompanionSaveData, PassiveSkillsCountFromTheirLevelsOnTopOfTheAttributes) {
    std::vector<float> speed, hunter;
    for (int level = 1; level <= 4; ++level) {
        ZyVoidSavedata companion(Reply(level));
        PlayerSkill totals;
        companion.TakeOn(totals);
        EXPECT_FLOAT_EQ(totals.GetSkill(SkillsType::BULLET_RES), 0.12f) << level;
        // Read before TakeOff, which takes the companion's share out of the totals again. Level 1
        // lands at index 0, so `speed[1]` belongs to level 2 and `hunter[3]` to level 4.
        speed.push_back(totals.GetSkill(SkillsType::VEHICLE_SPEED));
        hunter.push_back(totals.GetSkill(SkillsType::BOSS_HUNTER));
        companion.TakeOff();
        EXPECT_EQ(totals.GetSkill(SkillsType::BULLET_RES), 0) << level;
    }
    EXPECT_EQ(speed[0], 0) << "slot 0 is only shown at level 1";
    EXPECT_GT(speed[1], 0);
    EXPECT_EQ(hunter[2], 0) << "slot 1 is only shown at level 3";
    EXPECT_GT(hunter[3], 0);
}

TEST(CompanionSaveData, AtTheTopLevelTheNextLevelsTextsStay) {
    ZyVoidSavedata companion(Reply(5));
    const std::string next = companion.GetAttributeNextDescription(0);
    // Two empty texts would also be equal, so the comparison after the level-up needs this first.
    EXPECT_FALSE(next.empty());
    companion.LevelUp();
    companion.ChangeAttributeValue(0, 20);
    companion.RefreshAttributeDes();
    EXPECT_NE(companion.GetAttributeDescription(0).find("20"), std::string::npos);
    EXPECT_EQ(companion.GetAttributeNextDescription(0), next);
    EXPECT_TRUE(companion.isMaxLevel());
}

TEST(CompanionSaveData, DismantlingGivesBackHalfOfEveryRecipeUpToItsLevel) {
    UserState& profile = GameApp::GetInstance().GetUserState();
    profile.Init();
    std::map<int, int> expected;
    for (int level = 1; level <= 3; ++level) {
        const auto ids = ZyVoidDataManager::GetMaterialNeedId(4, level);
        const auto counts = ZyVoidDataManager::GetMaterialNeedNum(4, level);
        for (size_t i = 0; i < ids.size(); ++i) {
            // Each level's count is halved and rounded down on its own: 3 and 3 give 1 + 1, not 3.
            // A count of 1 gives nothing back and adds no entry.
            if (counts[i] >= 2) expected[ids[i]] += counts[i] / 2;
        }
    }
    // With an empty map the loop at the end would pass without checking anything.
    ASSERT_FALSE(expected.empty());
    ZyVoidSavedata(Reply(3)).Resolve();
    for (const auto& [id, count] : expected) EXPECT_EQ(profile.GetMaterialNumber(id), count) << id;
}

}  // namespace
}  // namespace zy
