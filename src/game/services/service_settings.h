// Where the services are, and the keys that they share with the game. With no host set the game contacts nobody.
#pragma once

#include <string>

#include "engine/host/settings.h"

namespace zy::ServiceSettings {

extern const Setting LOGIN_SERVER_HOST, LOGIN_SERVER_PORT, MD5_KEY;
extern const Setting AD_SERVER_HOST, AD_SERVER_PORT, FLURRY_KEY, SPONSORPAY_KEY, YOUMI_KEY;
extern const Setting TRACKER_HOST, TRACKER_KEY, TRACKER_PRODUCT;
extern const Setting FACEBOOK_PICTURE_HOST, TWITTER_PICTURE_HOST, BANNER_ADDRESS;

// An account service is named: without one there is nothing to register with or log in to.
bool HasAccountService();

// "host:port"; an IPv6 address is put in brackets.
std::string Authority(const std::string& host, int port);
std::string AdServerUrl(const std::string& pathAndQuery);

}  // namespace zy::ServiceSettings
