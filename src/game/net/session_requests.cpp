/*
 * Completes the login request with the save details of the local profile and the current language,
 * as they stand when the request is built.
 */
#include "game/net/session_requests.h"

#include "game/frame/game_app.h"
#include "game/frame/localization_manager.h"
#include "game/profile/user_state.h"

namespace zy {

RoleLoginRequest::RoleLoginRequest(const std::string& name, int accountId, const std::string& loginDate, EUserType type,
                                   bool justRegistered)
    : RequestOf(Body{accountId, name, loginDate, type, justRegistered}) {
    // The brace list above ends at isRegist, so the four members set here would otherwise go out
    // with their defaults.
    const UserState& profile = GameApp::GetInstance().GetUserState();
    saveNum = profile.GetSaveNum();
    saveIdentity = profile.GetSaveIdentity();
    lastAnnouncementId = profile.lastAnnouncementId;
    language = LocalizationManager::GetInstance().currentLanguage();
}

}  // namespace zy
