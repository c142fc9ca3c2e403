// The account service: logging in, registering, and looking after an account. Every reply works with all screens gone.
#pragma once

#include "game/services/notice_requests.h"
#include "game/services/www_request.h"

namespace zy {

class UIMsgListener;

enum class ELoginType { SUCCESS_ACCOUNT = 0, SUCCESS_ANONYMOUS = 1, SUCCESS_BIND = 2 };

// What a successful login hands out.
struct LoginGrant {
    // Empty braces give zero, which is SUCCESS_ACCOUNT. A grant that nothing has filled therefore
    // looks like an account login, so the type tells nothing until Read has run.
    ELoginType mReceiveLoginType{};
    int mReceiveUserId = 0;
    std::string mReceiveIp;
    int mReceiveLogicServerPort = 0, mReceiveVoidServerPort = 0, mReceiveFriendServerPort = 0;
    std::string mReceiveDate;
    int mReceiveBonusMithril = 0, mReceiveCompensateMithril = 0;
    int mReceiveBonusGold = 0, mReceiveCompensateGold = 0, mReceiveCompensateExp = 0;
    std::string mReceiveEmail, mReceiveName, mReceivePassword;
    int mReceiveServerType = 0;

    void Read(BytesBuffer& reply);
    // Const, so storing leaves the grant as it was read and it can still be consulted afterwards.
    void StoreInProfile() const;
};

// The door to online play: its reply leads on to the game server.
class ZyAccountLoginRequest : public ZyLoginRequest {
public:
    // `isRegist`: it follows a new registration or binding.
    explicit ZyAccountLoginRequest(bool isRegist) : mIsRegist(isRegist) {}

    std::string GetUrl() override;
    void ProcessLogic() override;
    void OnTimeOut() override;
    void OnResponseError() override;

private:
    void ReadReply(BytesBuffer& reply) override;
    void ConnectToGameServer() const;
    void ShowFailure(uint8_t eventId) const;

    bool mIsRegist;
    LoginGrant mGrant;
    bool mReceiveCompensateMaterial = false;
};

// A request whose success gives this device an account, with which it then logs in.
class AccountGrantRequest : public ZyLoginRequest {
protected:
    // Neither class below overrides this, so the replies to registering and to binding have to
    // share one layout. A change made here for one applies to the other too.
    void ReadReply(BytesBuffer& reply) override;
    // The granted account is private to this class, so a derived ProcessLogic reaches it only
    // through this call, and only once the reply has been read.
    void AdoptAccountAndLogIn() const;

private:
    std::string mReceiveEmail, mReceiveName, mReceivePassword;
    int mReceiveUserId = 0;
};

class ZyAccountRegistRequest : public AccountGrantRequest {
public:
    // The strings are taken by value and moved into the members, so the request owns its text and
    // does not depend on the form it came from.
    ZyAccountRegistRequest(std::string email, std::string name, std::string password)
        : mSendEmail(std::move(email)), mSendName(std::move(name)), mSendPassword(std::move(password)) {}

    std::string GetUrl() override;
    void ProcessLogic() override;

private:
    bool AFieldWasRefused() const;

    std::string mSendEmail, mSendName, mSendPassword;
};

class ZyAccountBindRequest : public AccountGrantRequest {
public:
    ZyAccountBindRequest(std::string email, std::string password)
        : mSendEmail(std::move(email)), mSendPassword(std::move(password)) {}

    std::string GetUrl() override;
    void ProcessLogic() override;

private:
    // These hold what is sent. What comes back lies in private members of the base, so the two
    // cannot be mixed up here.
    std::string mSendEmail, mSendPassword;
};

// Asks whether one field of a form would be accepted.
class FieldCheckRequest : public ZyLoginRequest {
public:
    // The checked field goes first, then version and platform. For a name, the operation is
    // "ZyAccountNameCheck" and the field "nickname"; a derived class picks only these two and
    // handles the result.
    std::string GetUrl() override { return LoginUrl(mOperation, {mField, Version(), Platform()}); }

protected:
    // The value is encoded once, here, so a later change to the caller's string does not reach the
    // URL.
    FieldCheckRequest(const char* operation, const char* field, const std::string& value)
        : mOperation(operation), mField(Encoded(field, value)) {}

private:
    // Only the pointer is kept, so the text must outlive the request. The string literals passed
    // below do.
    const char* mOperation;
    Parameter mField;
};

class ZyAccountEmailCheckRequest : public FieldCheckRequest {
public:
    explicit ZyAccountEmailCheckRequest(const std::string& email)
        : FieldCheckRequest("ZyAccountEmailCheck", "email", email) {}
    void ProcessLogic() override;
};

class ZyAccountNameCheckRequest : public FieldCheckRequest {
public:
    explicit ZyAccountNameCheckRequest(const std::string& name)
        : FieldCheckRequest("ZyAccountNameCheck", "nickname", name) {}
    void ProcessLogic() override;
};

class ZyAccountPasswordCheckRequest : public FieldCheckRequest {
public:
    explicit ZyAccountPasswordCheckRequest(const std::string& password)
        : FieldCheckRequest("ZyAccountPasswordCheck", "pwd", password) {}
    void ProcessLogic() override;
};

class ZyAccountRenameRequest : public ZyLoginRequest {
public:
    // Public and static, so the price can be read without making a request.
    static constexpr int MITHRIL_COST = 100;

    explicit ZyAccountRenameRequest(std::string name) : mSendName(std::move(name)) {}

    std::string GetUrl() override;
    void ProcessLogic() override;

private:
    // The answered name gets its own member, so it stays apart from the name that was asked for.
    void ReadReply(BytesBuffer& reply) override { mReceiveName = reply.ReadStringShortLength(); }
    void AdoptName() const;

    std::string mSendName, mReceiveName;
};

// Asks whether this device has an account already.
class ZyAccountUdidCheckRequest : public ZyLoginRequest {
public:
    explicit ZyAccountUdidCheckRequest(bool isFromOption) : mIsFromOption(isFromOption) {}

    std::string GetUrl() override;
    void ProcessLogic() override;
    void OnTimeOut() override;
    void OnResponseError() override;

private:
    void ReadReply(BytesBuffer& reply) override;
    UIMsgListener* Listener() const;
    void OfferRegistration() const;

    bool mIsFromOption;
    // Both start false, so until a reply has been read the device counts as having neither.
    bool mHasRegistered = false, mHasGuestAccount = false;
    std::string mReceiveEmail, mReceiveName;
    int mReceiveUserId = 0;
};

// Has a new password mailed.
class ZyModifyPasswordRequest : public ZyLoginRequest {
public:
    // The caller passes nothing in, so GetUrl has to find out by itself which account is meant.
    std::string GetUrl() override;
    void ProcessLogic() override;
};

}  // namespace zy
