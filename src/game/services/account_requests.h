// Requests to the account service.
#pragma once

#include "game/services/www_manager.h"

namespace zy {

class ZyAccountLoginRequest : public WWWRequest {
public:
    explicit ZyAccountLoginRequest(bool isRegist);
};

// Asks whether this device has an account.
class ZyAccountUdidCheckRequest : public WWWRequest {
public:
    explicit ZyAccountUdidCheckRequest(bool isFromOption);
};

class ZyBackgroundLoginRequest : public WWWRequest {
public:
    ZyBackgroundLoginRequest();
};

}  // namespace zy
