// What the title and the option pages have in common: sounds, waiting for the account service, and links.
#pragma once

#include <string>

namespace zy {

class Setting;
class UIMsgListener;
class UserState;

namespace Front {

inline constexpr const char* VERSION_TEXT = "Version 1.29";

UserState& Profile();

// Silent in a scene without an audio manager.
void PlaySound(const char* name);

// False, with a message, when there is none.
bool RequireInternet();
// Unless a message or a tutorial page is in the way.
void ShowWaiting(UIMsgListener& listener, const std::string& key, int eventId = 0);
// Each sends its request and shows a waiting panel; false, with a message, when there is no internet.
bool CheckDeviceAccount(UIMsgListener& listener, bool isFromOption);
bool LogInToAccount(UIMsgListener& listener, bool isRegist);
// Whether this game has online play, an account service to log in to; false, with a message saying so, without one.
bool RequireOnlinePlay();
// Whether the account service can be asked at all; false, with a message, when there is no such service (this game
// then has no online play) or no internet: a screen that would leave for the title to register says so where the
// player asked instead.
bool AccountServiceAnswers();

// Opens the page that the setting names, or says that it cannot.
bool OpenWebPage(const Setting& address);

enum class Mail { Contact, BugReport };
// Whether a support address is set, so that the mail buttons can work at all.
bool HasSupportMail();
// Opens a prepared mail to the support address. False when there is no address, or no mail program.
bool OpenSupportMail(Mail kind, const std::string& versionLine);

}  // namespace Front
}  // namespace zy
