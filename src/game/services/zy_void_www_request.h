// A request to the companion service. That service accepts a user only once a login has been passed on to it, so a
// request that is not accepted, or cannot be fetched, logs in again in silence and is sent once more.
#pragma once

#include "game/services/www_request.h"

namespace zy {

class ZyVoidWWWRequest : public WWWRequest {
public:
    std::string GetUrl() override { return mUrl; }

    void OnTimeOut() override;
    void OnResponseError() override;
    void OnVerifyResponseError() override { OnTimeOut(); }
    void OnVerifyFail(int errorCode) override;

    // True when this result has started the re-login; the reply is then not for the handler.
    bool NeedVerify(int result);
    void Verify();

protected:
    using Numbers = std::vector<std::pair<std::string, int>>;
    enum class Signing { Signed, Unsigned };

    // The query is the user's id, the numbers and then the texts; the signature covers the id and the numbers.
    explicit ZyVoidWWWRequest(const char* operation, const Numbers& numbers = {}, const Query& texts = {},
                              Signing signing = Signing::Signed);

private:
    std::string mUrl;
};

}  // namespace zy
