/*
 * Defines the named settings for the services and builds addresses from them. The declarations in
 * the header come first and are extern; without them these const objects would be private to this
 * source file.
 */
#include "game/services/service_settings.h"

#include "base/text.h"

namespace zy::ServiceSettings {

const Setting LOGIN_SERVER_HOST("login-host", "", "Host of the account service");
const Setting LOGIN_SERVER_PORT("login-port", "10365", "Its port", Setting::Kind::Number);
const Setting MD5_KEY("signing-key", "", "The ten characters with which requests are signed");
const Setting AD_SERVER_HOST("ad-host", "", "Host of the ad server");
const Setting AD_SERVER_PORT("ad-port", "80", "Its port", Setting::Kind::Number);
// RewardQuery puts the key straight after the udid, so the leading colon is what separates the
// two.
const Setting FLURRY_KEY("flurry-reward-key", "", "Key of that network's reward query, with its leading colon");
const Setting SPONSORPAY_KEY("sponsorpay-reward-key", "", "The same for that network");
const Setting YOUMI_KEY("youmi-reward-key", "", "The same for that network");
const Setting TRACKER_HOST("tracker-host", "", "Host of the install tracker");
const Setting TRACKER_KEY("tracker-key", "", "Its API key");
const Setting TRACKER_PRODUCT("tracker-product", "", "The game's product id there");
const Setting FACEBOOK_PICTURE_HOST("facebook-picture-host", "", "Host of that network's profile photos");
const Setting TWITTER_PICTURE_HOST("twitter-picture-host", "", "Host of that network's profile photos");
const Setting BANNER_ADDRESS("banner-address", "", "Address of the full-version banner's picture");

bool HasAccountService() { return !LOGIN_SERVER_HOST.Text().empty(); }

// The host is expected without brackets: "h" with port 80 gives "h:80", and "a::b" gives
// "[a::b]:80", which keeps the port apart from the host's own colons.
std::string Authority(const std::string& host, int port) {
    return (HasText(host, ":") ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// Nothing is put between port and path, so the argument must begin with a slash.
std::string AdServerUrl(const std::string& pathAndQuery) {
    return "http://" + Authority(AD_SERVER_HOST.Text(), AD_SERVER_PORT.Number()) + pathAndQuery;
}

}  // namespace zy::ServiceSettings
