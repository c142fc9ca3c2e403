/*
 * Feeds hand-written reply bytes to the companion requests and checks what they change in the user
 * profile, the battle and the message box. Most tests go through `Feed`, which gives a request a
 * refusal, then a reply cut short, then the whole reply, and expects only the last to change the
 * holdings. The later tests call the data manager directly for levelling up and chest wishes, or
 * let a request time out. Numbers of two or four bytes in the replies have their high byte first.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/host/desktop_host.h"
#include "game/companions/zy_void_data_manager.h"
#include "game/companions/zy_void_savedata.h"
#include "game/companions/zy_void_www_requests.h"
#include "game/frame/game_world.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/profile/user_state.h"
#include "support/battle.h"

namespace zy {
namespace {

using Bytes = std::vector<uint8_t>;
using Manager = ZyVoidDataManager;

// A level-2 soldier with the id 7, two passive skills and two attributes.
const Bytes COMPANION = {0, 0, 0, 7, 2, 2, 2, 0, 3, 0, 5, 2, 1, 0, 4, 12, 0, 3};

// `head` is taken by value, so appending to it leaves a constant such as COMPANION as it was.
Bytes operator+(Bytes head, const Bytes& tail) {
    for (const uint8_t byte : tail) head.push_back(byte);
    return head;
}

class CompanionService : public testing::Test {
protected:
    // Plays one reply through a new request. If ReadData throws on a short reply, ProcessLogic is
    // not reached.
    template <class Request, class... Arguments>
    void Answer(const Bytes& reply, const Arguments&... arguments) {
        const auto request = std::make_shared<Request>(arguments...);
        BytesBuffer buffer(reply);
        request->ReadData(buffer);
        request->ProcessLogic();
    }

    // A refusal and a reply that lacks its last byte change nothing; then the whole reply is given.
    template <class Request, class... Arguments>
    void Feed(const Bytes& body, const Arguments&... arguments) {
        // The tuple stores copies, so `before` stays a snapshot while later calls read the profile
        // afresh. Of the companions only the keys are compared, so a change inside one would not
        // show here.
        const auto holdings = [&] {
            return std::tuple(profile.zyVoidMaterialList, profile.zyVoidMaterialIsNewList, profile.zyVoidList.Keys(),
                              profile.zyvoidCountLimit, profile.GetMithril(), profile.hasGetFirstBossVoidMaterials);
        };
        const auto before = holdings();
        // Four zero bytes, the status of a success, go before the body. A refusal carries 202
        // there and has no body.
        const Bytes whole = Bytes{0, 0, 0, 0} + body;
        Answer<Request>({0, 0, 0, 202}, arguments...);
        // Noted right after the refusal, before the later replies can bring up a message of their
        // own.
        refusalShown = static_cast<bool>(UIMsgBox::GetInstance()->CurrentMessage());
        // Even an empty body can be cut: three of the four status bytes are then left, which must
        // throw too.
        EXPECT_ANY_THROW(Answer<Request>(Bytes(whole.begin(), whole.end() - 1), arguments...));
        EXPECT_TRUE(holdings() == before);
        Answer<Request>(whole, arguments...);
    }

    // Members are set up in the order they are declared, so the battle exists before `profile` is
    // bound.
    Battle battle;
    UserState& profile = Battle::Profile();
    bool refusalShown = false;
};

TEST_F(CompanionService, MakingUpgradingAndDismantlingSetTheCounts) {
    Feed<ZyVoidCreateWWWRequest>(COMPANION + Bytes{1, 0, 101, 0, 9}, EZyVoidType::SOLDIER);
    // The attributes end the COMPANION bytes as 1, 0, 4 and 12, 0, 3: a type, then a two-byte
    // value. Index 1 is therefore the second one, with the value 3.
    EXPECT_EQ(profile.GetZyVoidById(7)->GetAttributeValue(1), 3);
    EXPECT_EQ(profile.GetMaterialNumber(101), 9);
    Feed<ZyVoidUpgradeWWWRequest>({0, 0, 0, 7, 2, 0, 1, 0, 2, 1, 0, 101, 0, 4}, 7);
    EXPECT_EQ(profile.GetMaterialNumber(101), 4);
    Feed<ZyVoidUpgradeConfirmWWWRequest>(COMPANION, 7);
    // The reply names material 101 twice, with 20 and with 16. The 20 is the new total, the 4
    // still held plus 16, so adding it to the 4 would wrongly give 24.
    Feed<ZyVoidResolveWWWRequest>({0, 0, 0, 7, 1, 0, 101, 0, 20, 1, 0, 101, 0, 16}, 7);
    EXPECT_EQ(profile.GetMaterialNumber(101), 20);
    EXPECT_TRUE(profile.GetMaterialIsNew(101));
}

TEST_F(CompanionService, AFetchReplacesEverythingAndKeepsTheCompanionInUse) {
    profile.SetMaterialNumber(2, 5);
    profile.SetZyVoidIdInUsing(7);
    Feed<ZyVoidGetDataWWWRequest>(Bytes{0, 1} + COMPANION + Bytes{0, 1, 0, 1, 0, 30, 12});
    EXPECT_EQ(profile.GetZyVoidById(profile.ZyVoidIdInUsing())->GetLevel(), 2);
    // The 5 of material 2 set above must be gone: a fetch that merged its lists would count 35.
    EXPECT_EQ(Manager::CalcAllMaterialCount(), 30);
    EXPECT_EQ(profile.zyvoidCountLimit, 12);
    Feed<ZyVoidGetFirstBossStaticMaterialsWWWRequest>({});
    EXPECT_TRUE(profile.hasGetFirstBossVoidMaterials);
}

TEST_F(CompanionService, AChestAddsAndItsFailureIsShown) {
    profile.SetMaterialNumber(101, 5);
    Feed<ZyVoidIapChestWWWRequest>({1, 0, 101, 0, 20}, 1, std::vector{3, 105});
    EXPECT_TRUE(refusalShown);
    // Unlike the counts in the other replies, the chest's 20 is added to the 5 held. The cut reply
    // before it must add nothing, or this would be 45.
    EXPECT_EQ(profile.GetMaterialNumber(101), 25);
    EXPECT_NE(ZyVoidIapChestWWWRequest(2, {3, 105}).GetUrl().find("&chestLevel=2&materialWishList=[3,105]&test="),
              std::string::npos);
}

TEST_F(CompanionService, ASlotIsChargedWhenItIsGranted) {
    profile.SetMithril(100);
    Feed<ZyVoidAddSlotWWWRequest>({11}, 11);
    EXPECT_FALSE(refusalShown);
    EXPECT_EQ(profile.zyvoidCountLimit, 11);
    // The slot costs 15, and only the granted reply takes it: the refusal and the cut reply leave
    // the 100 untouched.
    EXPECT_EQ(profile.GetMithril(), 85);
}

TEST_F(CompanionService, ThePlanDropsAtItsKillCounts) {
    dynamic_cast<DesktopHost&>(Host::Get()).internetReachable = true;
    // Two drops, at kills 3 and 7, with the materials 101 and 202.
    Feed<ZyVoidGetRandomDropWWWRequest>({2, 0, 3, 0, 7, 0, 101, 0, 202, 0}, 0, EDifficultMode::NORMAL, 0, 1);
    for (int kills = 1; kills <= 7; ++kills) {
        Manager::CheckDropMaterial({});
        // Each CheckDropMaterial call counts as one kill. The first piece stays in the scene from
        // kill 3 on, the second appears only at kill 7.
        EXPECT_EQ(static_cast<bool>(Scene::Find("zy2_debris03(Clone)")), kills >= 3);
        EXPECT_EQ(static_cast<bool>(Scene::Find("zy2_debris02(Clone)")), kills == 7);
    }
    battle.Step(4);
    EXPECT_FALSE(Scene::Find("zy2_debris02(Clone)"));
}

TEST_F(CompanionService, RewardsGoToTheResultPageAndTheFirstBossNeedsNoService) {
    Feed<ZyVoidGetRewardWWWRequest>({0, 1, 0, 3}, 0, 10, EDifficultMode::NORMAL, 0, 1, true);
    EXPECT_TRUE(profile.GetMaterialIsNew(3));
    // The reward is marked as new, but its count is not raised by this reply.
    EXPECT_EQ(profile.GetMaterialNumber(3), 0);
    Manager::TryGetRandomDropFromOnline(EDifficultMode::NORMAL, 0, 6, false);
    EXPECT_EQ(Manager::TryGetRewardFromOnline(), Manager::EZyVoidGetRewardState::FIRST_BOSS);
    EXPECT_EQ(battle.World().VoidRewardData->materialTypeArray.size(), 10u);
}

TEST_F(CompanionService, TheSheetsCarryEveryKindFromMakingToTheTop) {
    // The loop stops before SPY, so that kind is not tried.
    for (int kind = 0; kind < static_cast<int>(EZyVoidType::SPY); ++kind) {
        ZyVoidSavedata companion;
        companion.InitFromRemote(kind, 1, {}, {});
        Manager::CreateAttribute(companion);
        Manager::CreatePassiveSkill(companion);
        EXPECT_FALSE(Manager::TryPreLevelUp(companion));
        for (int level = 2; level <= Manager::ZYVOID_MAX_LEVEL; ++level) {
            // The text is asked for at the level before the one about to be reached, so "next"
            // must appear for levels 1 to 3 and be missing from 4 on.
            const std::string text = Manager::GetDescriptionOfZyVoid(kind, level - 1, profile, false);
            EXPECT_EQ(text.find('@'), std::string::npos) << text;
            EXPECT_EQ(text.find("next") != std::string::npos, level <= 4) << text;
            // Hands over exactly what the step to `level` needs. The count of 0 after TryLevelUp
            // then shows that all of it was spent, and each round starts with nothing left over.
            for (int i = 0; i < 4; ++i) {
                Manager::AddMaterial(Manager::GetMaterialNeedId(kind, level)[i],
                                     Manager::GetMaterialNeedNum(kind, level)[i]);
            }
            Manager::TryLevelUp(companion);
            EXPECT_EQ(companion.GetLevel(), level);
            EXPECT_EQ(Manager::CalcAllMaterialCount(), 0);
        }
    }
}

TEST_F(CompanionService, AChestIsAskedForTheWishedMaterialsOrAGroupWhole) {
    EXPECT_EQ(Manager::RecheckMaterialWishList().size(), 20u);
    profile.SetMaterialWish(3, true);
    profile.SetMaterialWish(105, true);
    profile.SetMaterialWish(6, true);  // not one that can be wished for
    const std::vector<int> wishes = Manager::RecheckMaterialWishList();
    // A group with wishes gives only those, here 3 and 105. The group without one is asked for
    // whole, ten ids from 201 on, which makes 12.
    EXPECT_EQ(std::vector(wishes.begin(), wishes.begin() + 3), (std::vector{3, 105, 201}));
    EXPECT_EQ(wishes.size(), 12u);

    EXPECT_FALSE(Manager::IsAllOrNoWishInGroup(1));
    EXPECT_TRUE(Manager::IsAllOrNoWishInGroup(2));
    // Wishing for a whole group asks for the same as wishing for none of it, and the group ends up
    // with its wishes cleared: 105 is no longer wished for, while 3 in another group stays.
    for (const int id : Manager::GetMaterialIdsInGroup(1)) profile.SetMaterialWish(id, true);
    EXPECT_TRUE(Manager::IsAllOrNoWishInGroup(1));
    EXPECT_FALSE(profile.GetMaterialWish(105));
    EXPECT_TRUE(profile.GetMaterialWish(3));
}

// A service that does not answer: the result page stops waiting for the battle's materials, and the workshop says so.
TEST_F(CompanionService, NoAnswerIsNeitherASuccessNorAWait) {
    ZyVoidGetRewardWWWRequest reward(0, 10, EDifficultMode::NORMAL, 0, 1, true);
    reward.OnTimeOut();
    // The timeout itself has to leave reward data behind, with an error as its result. ASSERT
    // stops the test here if there is none, as the next line reads through it.
    ASSERT_TRUE(battle.World().VoidRewardData);
    EXPECT_EQ(battle.World().VoidRewardData->result, ZyErrorCode::VOID_UNKNOWN_ERROR);

    const auto before = profile.zyVoidMaterialList;
    ZyVoidGetDataWWWRequest().OnTimeOut();
    ASSERT_TRUE(UIMsgBox::GetInstance()->CurrentMessage());
    EXPECT_EQ(profile.zyVoidMaterialList, before);
}

}  // namespace
}  // namespace zy
