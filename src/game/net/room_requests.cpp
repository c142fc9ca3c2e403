/*
 * Builds the room requests that need more than their arguments. The constructors fill the body in
 * one brace list, in the order in which its members are declared, and add the local player's
 * social account from SocialManager. Choices left open are then drawn at random: a versus room
 * gets its final mode and win rule here, while a quick join keeps the open rule and sends a drawn
 * one beside it.
 */
#include "game/net/room_requests.h"

#include <array>

#include "base/log.h"
#include "base/numbers.h"
#include "base/random.h"
#include "base/text.h"
#include "game/frame/game_mode.h"
#include "game/services/social_manager.h"

namespace zy {
namespace {

constexpr std::array RANDOM_MODES = {Mode::VS_FFA, Mode::VS_TDM, Mode::VS_CTF_TDM, Mode::VS_KOTH, Mode::Domination};
constexpr std::array WIN_SCORES = {500, 1000, 1500};
constexpr std::array WIN_MINUTES = {5, 10, 15};

template <class List>
auto DrawFrom(const List& choices) {
    // The index stays inside the list only if Range leaves out its upper bound; for three choices
    // it must be 0, 1 or 2.
    return choices[Random::Range(0, Count(choices))];
}

// Either sign is enough: {ANY, 10} is open because of its condition, and {SCORE, 0} because of its
// value.
bool IsOpen(const WinRule& rule) { return rule.condition == WinRule::ANY || rule.value == 0; }

WinRule DrawWinRule() {
    // The condition is drawn first because it decides which list fits: 1000 makes sense as a
    // score, 10 as minutes.
    if (Random::Range(0, 2) == 0) return {WinRule::SCORE, DrawFrom(WIN_SCORES)};
    return {WinRule::TIMER, DrawFrom(WIN_MINUTES)};
}

SocialTail LocalSocialTail() {
    const Ref<SocialPlayer> player = SocialManager::GetInstance().LocalSocialPlayer;
    // Without a social player the tail stays at type 0, which leaves the id out of the message.
    if (!player) return {};
    // A Twitter account goes by its name, even when that is all digits.
    if (player->friendType == FriendType::Twitter) return {player->friendType, 0};
    // An ID that does not parse as a number becomes 0 and the type is kept.
    return {player->friendType, ParseInt64(player->GetSocialID()).value_or(0)};
}

}  // namespace

CreateRoomRequest::CreateRoomRequest(const std::string& name, int roomPassword, const RoomSettings& room,
                                     WireCode difficultMode)
    : RequestOf(Body{room, name, roomPassword, LocalSocialTail(), difficultMode}) {}

CreateVSRoomRequest::CreateVSRoomRequest(const std::string& name, int roomPassword, const RoomSettings& room,
                                         WinRule wanted, bool balanceTeams)
    : RequestOf(Body{room, wanted, balanceTeams, name, roomPassword, LocalSocialTail()}) {
    // The draw must happen in the constructor, so that the body holds a real mode by the time it
    // is sent. A mode other than RANDOM_MODE stays as the caller chose it.
    if (static_cast<Mode>(settings.mode.value) == Mode::RANDOM_MODE) settings.mode = DrawFrom(RANDOM_MODES);
    if (IsOpen(win)) win = DrawWinRule();
    Log("maxPlayer = {}", settings.maxPlayer);
}

JoinRoomRequest::JoinRoomRequest(int room, int rank, int pingMs)
    : RequestOf(Body{room, rank, pingMs, LocalSocialTail()}) {}

QuickJoinAdvancedRequest::QuickJoinAdvancedRequest(const RoomFilter& rooms, int map, WinRule wanted, bool balanceTeams,
                                                   int roomSize, int pingMs, WireCode difficultMode)
    : RequestOf(Body{rooms, map, wanted, balanceTeams, roomSize, pingMs, {}, difficultMode, LocalSocialTail()}) {
    // The wanted rule stays open in win, and the drawn one goes into randomWin. When the caller
    // fixed a rule, such as {SCORE, 1000}, randomWin keeps its default of condition 0 and value 0.
    if (IsOpen(win)) randomWin = DrawWinRule();
}

}  // namespace zy
