/*
 * Builds the friend service's URLs and carries its replies into the player's profile. GetUrl names
 * an operation and its fields, and FriendUrl adds the sender and the text to sign. Once a reply is
 * read, ProcessLogic leaves the profile alone unless the request succeeded. Screens are touched
 * only while they exist, so profile changes do not depend on them.
 */
#include "game/services/friend_requests.h"

#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/menus/front/account_pages.h"
#include "game/menus/loadout/lobby_script.h"
#include "game/profile/user_state.h"
#include "game/services/service_settings.h"

namespace zy {
namespace {

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

}  // namespace

ZyFriendRequest::ZyFriendRequest()
    : mFriendServerAddress(ServiceSettings::Authority(Profile().GetServerAddress(), Profile().GetFriendServerPort())),
      mSendUserId(Profile().GetOnlineUserId()) {}

std::string ZyFriendRequest::FriendUrl(const char* operation, Query query, const std::string& alsoSigned) const {
    const std::string id = std::to_string(mSendUserId);
    // The query was taken by value, so putting the id in front alters only this copy.
    query.emplace(query.begin(), "userId", id);
    return Url(mFriendServerAddress, operation, std::move(query), id + alsoSigned);
}

bool ZyFriendRequest::ShowRefusal() const {
    if (!Succeeded()) UIMsgBox::GetInstance()->ShowErrorCodeMessage(mReceiveErrorCode);
    return !Succeeded();
}

std::string ZyFriendGetRequest::GetUrl() {
    // The login time travels in Base64 but is signed as plain text. The nickname is not part of
    // the signed text.
    return FriendUrl(
        "ZyFriendGet",
        {{"userName", ToBase64String(Profile().GetOnlineNickname())}, {"loginTime", ToBase64String(mSendLoginTime)}},
        mSendLoginTime);
}

void ZyFriendGetRequest::ReadReply(BytesBuffer& reply) {
    // Friends come first, then requests, each list behind a one-byte count. The reads must keep
    // this order, since each starts where the last one stopped.
    mReceiveFriendList.resize(reply.ReadByte());
    for (OnlineFriendResponseData& entry : mReceiveFriendList) entry.ReadData(reply);
    mReceiveRequestList.resize(reply.ReadByte());
    for (OnlineFriendResponseData& entry : mReceiveRequestList) entry.ReadRequestData(reply);
}

void ZyFriendGetRequest::ProcessLogic() {
    if (!Succeeded()) return;
    UserState::FriendTable friends;
    for (const OnlineFriendResponseData& entry : mReceiveFriendList) {
        // The first entry for an id wins: ids 5, 8, 5 give two friends.
        if (!friends.Contains(entry.mUserId)) friends.Add(entry.mUserId, std::make_shared<OnlineFriend>(entry));
    }
    Profile().SetFriendDictionary(std::move(friends));
    UserState::FriendList requests;
    for (const OnlineFriendResponseData& entry : mReceiveRequestList)
        requests.push_back(std::make_shared<OnlineFriend>(entry));
    Profile().SetRequestList(std::move(requests));
    // This comes after both lists are stored, so the lobby checks against the new ones.
    if (LobbyScript::mInstance) LobbyScript::mInstance->CheckFriendNotify();
}

std::string ZyFriendRenameRequest::GetUrl() {
    // The name sent is the one in the profile at this moment, so a new name must be stored there
    // before the URL is built.
    return FriendUrl("ZyFriendRename", {{"userName", ToBase64String(Profile().GetOnlineNickname())}});
}

std::string ZyFriendSearchRequest::GetUrl() {
    return FriendUrl("ZyFriendSearch", {{"friendName", ToBase64String(mSendFriendName)}});
}

void ZyFriendSearchRequest::ProcessLogic() {
    if (ShowRefusal()) return;
    if (FriendUI::mInstance) {
        UIMsgBox::GetInstance()->ShowMessage(FriendUI::mInstance.Get(), Localize("LOC_MESSEGE_19"),
                                             UIMsgBox::TYPE_CONFIRM);
    } else {
        UIMsgBox::GetInstance()->CloseMessage();
    }
}

std::string OneFriendRequest::GetUrl() {
    const std::string friendId = std::to_string(mSendFriendId);
    // The friend's id is both a field and signed: sender 42 and friend 7 sign the text "427".
    return FriendUrl(mOperation, {{"friendId", friendId}}, friendId);
}

void ZyFriendAcceptRequest::ProcessLogic() {
    if (ShowRefusal()) return;
    // The new friend is built from the reply's data, not from the id that was sent.
    Profile().AddFriend(std::make_shared<OnlineFriend>(mReceiveFriendData));
    Profile().RemoveRequestByUserId(mReceiveFriendData.mUserId);
    if (!FriendUI::mInstance) return;
    UIMsgBox::GetInstance()->CloseMessage();
    FriendUI::mInstance->RefreshPage();
}

void ZyFriendRemoveRequest::ProcessLogic() {
    if (ShowRefusal()) return;
    // No reply data is read for a removal, so the id that was sent decides who goes.
    Profile().RemoveFriendByUserId(mSendFriendId);
    if (FriendUI::mInstance) FriendUI::mInstance->RefreshPage();
}

}  // namespace zy
