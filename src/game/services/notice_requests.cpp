/*
 * Builds the addresses and bodies of four background exchanges and applies their results to the
 * profile. A request names its address in GetUrl, ReadReply keeps the reply's values in members,
 * and ProcessLogic moves them into the profile if the exchange succeeded. The exception report
 * differs: it carries a body and ignores its reply.
 */
#include "game/services/notice_requests.h"

#include "game/frame/game_app.h"
#include "game/net/time_manager.h"
#include "game/profile/user_state.h"
#include "game/services/service_settings.h"

namespace zy {
namespace {

constexpr int EXCEPTION_BODY_SIZE = 16'384;

UserState& Profile() { return GameApp::GetInstance().GetUserState(); }

}  // namespace

std::string ZyGetServerTimeRequest::GetUrl() {
    return LoginUrl("ZyGetServerTime", {Udid(), Version(), Platform()}, DeviceId());
}

// The reads follow the order of the fields in the reply, so they cannot be swapped.
void ZyGetServerTimeRequest::ReadReply(BytesBuffer& reply) {
    mReceiveServerTicks = reply.ReadLong();
    mPushItemIntermission = reply.ReadInt();
}

void ZyGetServerTimeRequest::ProcessLogic() {
    if (!Succeeded()) return;
    // Converted once, so both checks work with the same local date. Save comes last, after the
    // changes it has to cover.
    const DateTime serverTime = TimeUtil::ConvertServerTicksToLocalTime(mReceiveServerTicks);
    Profile().CheckTrialPushDate(serverTime);
    Profile().CheckWeaponUpgradePushDate(serverTime);
    Profile().SetPushItemInterval(mPushItemIntermission);
    GameApp::GetInstance().Save();
}

std::string ZyFirstIapSuccessRequest::GetUrl() {
    return LoginUrl("ZyFirstIapSuccess", {Udid(), Version(), Platform()}, DeviceId());
}

void ZyFirstIapSuccessRequest::ProcessLogic() {
    if (Succeeded()) Profile().SetFirstIapSuccess(true);
}

std::string ZyBackgroundLoginRequest::GetUrl() {
    const Parameter idfa = Encoded("idfa", GameApp::GetInstance().IDFA);
    return LoginUrl("ZyBackgroundLogin", {Udid(), idfa, Version(), Platform(), Device(), OS(), Encoded("token", "")},
                    DeviceId());
}

void ZyBackgroundLoginRequest::ProcessLogic() {
    if (!Succeeded()) return;
    Profile().SetLastLoginTicks(DateTime::Now().Ticks);
    // Milliseconds become ticks. The product is taken unsigned because a huge value from the
    // server would overflow a signed one, which is undefined; unsigned arithmetic wraps.
    Profile().SetNextLoginInterval(
        static_cast<int64_t>(static_cast<uint64_t>(mReceiveNextLoginInterval) * TimeSpan::TICKS_PER_MILLISECOND));
}

std::optional<BytesBuffer> ZyHandlerExceptionRequest::GetBody() {
    BytesBuffer body(EXCEPTION_BODY_SIZE);
    body.AddInt(mAccountId);
    body.AddStringShortLength(mExMessage);
    return body;
}

std::string ZyHandlerExceptionRequest::GetUrl() {
    // Goes to the game server recorded in the profile, not through LoginUrl like the other three.
    return Url(ServiceSettings::Authority(Profile().GetServerAddress(), Profile().GetVoidServerPort()),
               "ZyHandlerException", {});
}

}  // namespace zy
