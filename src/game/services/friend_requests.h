// The friend service. Its address and the sender's id are taken from the profile when a request is made.
#pragma once

#include <vector>

#include "game/services/online_friend.h"
#include "game/services/www_request.h"

namespace zy {

class ZyFriendRequest : public WWWRequest {
public:
    ZyFriendRequest();

protected:
    // The sender's id comes first, in the query and in the signed text.
    std::string FriendUrl(const char* operation, Query query, const std::string& alsoSigned = {}) const;
    // Shows the code of a refusal. True when there was one.
    bool ShowRefusal() const;

private:
    std::string mFriendServerAddress;
    int mSendUserId;
};

// Replaces the profile's friends and pending requests.
class ZyFriendGetRequest : public ZyFriendRequest {
public:
    explicit ZyFriendGetRequest(std::string loginTime) : mSendLoginTime(std::move(loginTime)) {}

    std::string GetUrl() override;
    void ProcessLogic() override;

private:
    void ReadReply(BytesBuffer& reply) override;

    std::string mSendLoginTime;
    std::vector<OnlineFriendResponseData> mReceiveFriendList, mReceiveRequestList;
};

class ZyFriendRenameRequest : public ZyFriendRequest {
public:
    std::string GetUrl() override;
};

class ZyFriendSearchRequest : public ZyFriendRequest {
public:
    explicit ZyFriendSearchRequest(std::string friendName) : mSendFriendName(std::move(friendName)) {}

    std::string GetUrl() override;
    void ProcessLogic() override;
    void OnTimeOut() override { ShowNoAnswer(); }
    void OnResponseError() override { ShowNoAnswer(); }

private:
    std::string mSendFriendName;
};

// A request about one other player.
class OneFriendRequest : public ZyFriendRequest {
public:
    std::string GetUrl() override;
    void ProcessLogic() override { ShowRefusal(); }

protected:
    OneFriendRequest(const char* operation, int friendId) : mOperation(operation), mSendFriendId(friendId) {}

    const char* mOperation;
    int mSendFriendId;
};

class ZyFriendAddRequest : public OneFriendRequest {
public:
    explicit ZyFriendAddRequest(int friendId) : OneFriendRequest("ZyFriendAdd", friendId) {}
};

class ZyFriendIgnoreRequest : public OneFriendRequest {
public:
    explicit ZyFriendIgnoreRequest(int friendId) : OneFriendRequest("ZyFriendIgnore", friendId) {}
};

class ZyFriendAcceptRequest : public OneFriendRequest {
public:
    explicit ZyFriendAcceptRequest(int friendId) : OneFriendRequest("ZyFriendAccept", friendId) {}

    void ProcessLogic() override;
    void OnTimeOut() override { ShowNoAnswer(); }
    void OnResponseError() override { ShowNoAnswer(); }

private:
    void ReadReply(BytesBuffer& reply) override { mReceiveFriendData.ReadData(reply); }

    OnlineFriendResponseData mReceiveFriendData;
};

class ZyFriendRemoveRequest : public OneFriendRequest {
public:
    explicit ZyFriendRemoveRequest(int friendId) : OneFriendRequest("ZyFriendRemove", friendId) {}

    void ProcessLogic() override;
    void OnTimeOut() override { ShowNoAnswer(); }
    void OnResponseError() override { ShowNoAnswer(); }
};

}  // namespace zy
