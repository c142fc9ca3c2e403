// A battle's material drops, and the requests to the companion service.
#include "game/companions/zy_void_data_manager.h"

#include "base/random.h"
#include "engine/core/object.h"
#include "game/companions/zy_void_online_process.h"
#include "game/companions/zy_void_www_requests.h"
#include "game/frame/game_world.h"
#include "game/frame/localization_manager.h"
#include "game/frame/ui/ui_msg_box.h"
#include "game/menus/loadout/customize_ui_script.h"
#include "game/net/battle/companion_requests.h"
#include "game/player/local_player.h"
#include "game/player/player_context.h"
#include "game/profile/user_state.h"

namespace zy {

using namespace PlayerContext;

namespace {

constexpr int FIRST_BOSS_SUB_STAGE = 6;
constexpr int PLAN_CYCLE = 500;  // kills, after which the plan repeats
// By the last digit of a material's id, from 1.
constexpr const char* DROP_LOOKS[] = {"ZY2_Effect/zy2_debris02", "ZY2_Effect/zy2_debris03", "ZY2_Effect/zy2_debris01",
                                      "ZY2_Effect/zy2_debris04", "ZY2_Effect/zy2_debris05"};

bool HasInternet() { return GameApp::GetInstance().IsConnectedToInternet(); }

// Asking the service takes both a connection and a logged-in profile.
bool CanAskService() { return HasInternet() && DeviceProfile().HasLoginOnline(); }

// Over the game server's socket while there is one, else over HTTP.
template <class SocketRequest, class HttpRequest, class... Arguments>
void AskService(const Arguments&... arguments) {
    // Both branches are compiled, so the two request types must accept the same arguments in the
    // same order.
    if (GameApp::GetInstance().IsConnectedToServer()) {
        Send(SocketRequest(arguments...));
    } else {
        SendToService(std::make_shared<HttpRequest>(arguments...));
    }
}

// Copper, silver and gold are the shop's packages 4 to 6, and the service's chests 1 to 3.
int ChestLevel(int chestKind) { return chestKind >= 4 && chestKind <= 6 ? chestKind - 3 : 0; }

}  // namespace

// Built on the first call and kept until the program ends; the drop plan lives in this one object.
ZyVoidDataManager& ZyVoidDataManager::GetInstance() {
    static ZyVoidDataManager instance;
    return instance;
}

void ZyVoidDataManager::TryGetRandomDropFromOnline(EDifficultMode mode, int stage, int subStage, bool isCoopMode) {
    const bool firstBoss = !isCoopMode && mode == EDifficultMode::NORMAL && stage == 0 &&
                           subStage == FIRST_BOSS_SUB_STAGE && DeviceProfile().GetUnlockedStageId(mode) == 0;
    // Written on each call, so the mark of an earlier battle does not linger.
    // TryGetRewardFromOnline reads it after the fight.
    GetInstance().firstTimeToFightBoss = firstBoss;
    if (firstBoss) {
        // The first boss needs no service: a local plan with only the boss list filled goes
        // through the handler for the service's answer. It lives on the stack, so the handler must
        // not keep the pointer.
        ZyVoidGetRandomDropResponseData plan;
        plan.dropBossArray = GetFirstBossStaticMaterial();
        ZyVoidOnlineProcess::ZyVoidGetRandomDropResponse(&plan);
    } else if (HasInternet() && !DeviceProfile().HasLoginOnline()) {
        ZyVoidOnlineProcess::NotRegistedInfo();
    } else if (HasInternet()) {
        AskService<ZyVoidGetRandomDropRequest, ZyVoidGetRandomDropWWWRequest>(DeviceProfile().ZyVoidIdInUsing(), mode,
                                                                              stage, subStage);
    }
}

// Starts the plan from its first entry with no kills counted. An empty list of rounds or kinds
// switches the ordinary drops off, which keeps CheckDropMaterial from indexing an empty list. The
// boss drops are stored either way.
void ZyVoidDataManager::SetDropMaterialInfo(const std::vector<int16_t>& rounds, const std::vector<int16_t>& kinds,
                                            const std::vector<int16_t>& bossDrops) {
    ZyVoidDataManager& plan = GetInstance();
    plan.dropRoundArray = rounds;
    plan.dropTypeArray = kinds;
    plan.dropBossArray = bossDrops;
    plan.arrayIndex = 0;
    plan.enemyKillCount = 0;
    plan.noMaterialDrop = rounds.empty() || kinds.empty();
}

void ZyVoidDataManager::NoMaterialDrop() { GetInstance().noMaterialDrop = true; }

// Each round is a kill number compared for equality, so the list has to ascend. With rounds 3 and
// 8, drops fall on kills 3 and 8. Kills are not counted while drops are switched off.
void ZyVoidDataManager::CheckDropMaterial(const Vector3& position) {
    ZyVoidDataManager& plan = GetInstance();
    if (plan.noMaterialDrop || ++plan.enemyKillCount != At(plan.dropRoundArray, plan.arrayIndex)) return;
    if (++plan.arrayIndex == Count(plan.dropRoundArray)) {
        plan.arrayIndex = 0;
        // Going below zero is intended: after a last round at kill 8 the count becomes -492, so a
        // round of 3 comes up again at kill 503.
        plan.enemyKillCount -= PLAN_CYCLE;
    }
    DropMaterialEffect(At(plan.dropTypeArray, plan.arrayIndex), position);
}

// Independent of noMaterialDrop. The list is left in place because the first boss's reward is
// taken from it later.
void ZyVoidDataManager::DropBossMaterial(const Vector3& position) {
    for (const int materialId : GetInstance().dropBossArray) DropMaterialEffect(materialId, position);
}

// Only shows the debris and adds nothing to the profile. The last digit picks the look: id 23
// gives index 2, the third entry. Ids ending in 0 or in 6 to 9 show nothing, and neither does a
// device without internet.
void ZyVoidDataManager::DropMaterialEffect(int materialId, const Vector3& position) {
    const int look = materialId % 10 - 1;
    if (!HasInternet() || !HasIndex(DROP_LOOKS, look)) return;
    Instantiate(DROP_LOOKS[look], position, Quaternion::Euler(0, Random::Range(0.0f, 360.0f), 0));
}

ZyVoidDataManager::EZyVoidGetRewardState ZyVoidDataManager::TryGetRewardFromOnline() {
    // Comes before the login and connection checks, so this reward needs neither.
    if (GetInstance().firstTimeToFightBoss) {
        const auto reward = std::make_shared<ZyVoidGetRewardResponseData>();
        // Takes the list out of the plan and leaves it empty, so the same materials are not handed
        // over twice.
        reward->materialTypeArray = std::exchange(GetInstance().dropBossArray, {});
        ZyVoidOnlineProcess::ZyVoidGetRewardResponse(reward);
        return EZyVoidGetRewardState::FIRST_BOSS;
    }
    const UserState& profile = DeviceProfile();
    // Tested before the connection, so a profile without a login gets NO_REWARD even when offline.
    if (!profile.HasLoginOnline()) {
        ZyVoidOnlineProcess::NotRegistedInfo();
        return EZyVoidGetRewardState::NO_REWARD;
    }
    if (!HasInternet()) return EZyVoidGetRewardState::NO_CONNECT;

    const int voidId = profile.ZyVoidIdInUsing();
    const int kills = World()->GetLocalPlayer()->GetKillsByAllPlayers();
    const EDifficultMode mode = profile.GetSelectedDifficultMode();
    const int stage = profile.GetSelectedStageIndexGeneral();
    const int subStage = profile.GetSelectedSubStageIndexGeneral();
    const bool won = World()->State == GameState::GameOverUIWin;
    // The socket request groups the battle's data and orders it differently from the HTTP one, so
    // AskService cannot build both.
    if (GameApp::GetInstance().IsConnectedToServer()) {
        Send(ZyVoidGetRewardAfterGameRequest({voidId, mode, stage, subStage}, kills, won));
    } else {
        SendToService(std::make_shared<ZyVoidGetRewardWWWRequest>(voidId, kills, mode, stage, subStage, won));
    }
    // The request has only been sent; the reward itself is not known yet.
    return EZyVoidGetRewardState::WAITING;
}

void ZyVoidDataManager::SendAddSlotRequest() {
    const int slots = DeviceProfile().zyvoidCountLimit;
    if (slots >= GetMaxSlot())
        return UIMsgBox::GetInstance()->ShowConfirmMessage(Localize("LOC_ZYVOID_REACH_MAX_SLOT"));
    if (!CanAskService()) return;
    // The loadout screen may be closed. When it is open, its wait begins before the request goes
    // out.
    if (CustomizeUIScript::mInstance) CustomizeUIScript::mInstance->WaitForZyVoid();
    // Sends the wanted total, not the number to add: with 3 slots it asks for 4. The profile's own
    // limit is not changed here.
    AskService<ZyVoidAddSlotRequest, ZyVoidAddSlotWWWRequest>(slots + 1);
}

void ZyVoidDataManager::SendCheckServerRequest() {
    if (CanAskService()) AskService<ZyVoidCheckServerRequest, ZyVoidCheckServerWWWRequest>();
}

void ZyVoidDataManager::SendIapChestRequest(int chestKind) {
    if (!CanAskService()) return;
    // Chest kind 5 is sent as level 2, and a kind outside 4 to 6 as 0. The wish list goes along
    // with unwished groups filled in whole.
    AskService<ZyVoidIapChestRequest, ZyVoidIapChestWWWRequest>(ChestLevel(chestKind), RecheckMaterialWishList());
}

}  // namespace zy
