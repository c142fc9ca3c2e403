// One exchange with an HTTP service. A request knows its address, how to read its reply and what to do with it.
// It ends in exactly one of ProcessLogic, OnTimeOut and OnResponseError, all on the main thread.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/net/bytes_buffer.h"
#include "game/services/zy_error_code.h"

namespace zy {

class WWWRequest : public std::enable_shared_from_this<WWWRequest> {
public:
    static constexpr double MAX_WAITING_TIME = 15;  // seconds

    virtual ~WWWRequest() = default;

    // With a body the request is a POST.
    virtual std::optional<BytesBuffer> GetBody() { return std::nullopt; }
    virtual std::string GetUrl() = 0;
    // Reads the result code, and on success lets ReadReply have the rest.
    virtual void ReadData(BytesBuffer& reply);
    virtual void ProcessLogic() {}
    virtual void OnTimeOut() {}
    virtual void OnResponseError() {}
    // The silent re-login could not be fetched, or was refused.
    virtual void OnVerifyResponseError() {}
    virtual void OnVerifyFail(int /*errorCode*/) {}

    static std::string ToBase64String(const std::string& text);
    // The signature of a text.
    static std::string Hash(const std::string& text);

    int mReceiveErrorCode = 0;
    bool mHasVerified = false;  // its one silent re-login has been started

protected:
    using Query = std::vector<std::pair<std::string, std::string>>;

    virtual void ReadReply(BytesBuffer& /*reply*/) {}
    bool ResultIs(ZyErrorCode code) const { return mReceiveErrorCode == static_cast<int>(code); }
    bool Succeeded() const { return ResultIs(ZyErrorCode::SUCCESS); }

    // Values go in as they are. The signature of `signedText`, where there is one, is the last parameter.
    static std::string Url(const std::string& authority, const char* operation, Query query,
                           const std::optional<std::string>& signedText = std::nullopt);
    // Tells the player that the service did not answer.
    static void ShowNoAnswer();
};

enum class EDevicePlatform { UNKNOWN = 0, IOS = 1, ANDROID = 2, WP8 = 3 };

// A request to the account service.
class ZyLoginRequest : public WWWRequest {
public:
    void OnTimeOut() override { ShowNoAnswer(); }
    void OnResponseError() override { ShowNoAnswer(); }

protected:
    using Parameter = Query::value_type;

    std::string LoginUrl(const char* operation, Query query,
                         const std::optional<std::string>& signedText = std::nullopt) const;

    // The parameters that recur, in Base64.
    static Parameter Encoded(const char* name, const std::string& text) { return {name, ToBase64String(text)}; }
    static Parameter Udid();
    static Parameter Mac();
    static Parameter Version();
    static Parameter Platform();
    static Parameter Device();
    static Parameter OS();
    static const std::string& DeviceId();

private:
    static std::string ConfiguredAddress();

    const std::string LOGIN_SERVER_ADDRESS = ConfiguredAddress();
};

// Hands a request to the application's manager.
void SendToService(std::shared_ptr<WWWRequest> request);

}  // namespace zy
