/*
 * Answers the game's questions about its device by calling the phone's activity by method name and
 * reading the text that comes back. Numbers and flags both pass through AskText, which gives the
 * caller's fixed answer on a desktop. The store and the virtual cursor are kept after the first
 * question in one shared Answers object, which ForgetAnswers resets.
 */
#include "game/services/android_plugin_script.h"

#include "base/log.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/host/host.h"
#include "engine/host/settings.h"
#include "game/services/corvane_plugin.h"

namespace zy {

namespace {

const Setting DEVICE_ID(
    "device-id", "12345561",
    "What a desktop calls itself. It logs in to the account that is bound to it, and the save is sealed with it");
const Setting STORE_PAGE("store-page", "",
                         "Web address of the game's page in a store, where a desktop's player rates it");

// A call without an answer becomes an empty string, so callers cannot tell a missing method from
// an empty reply.
std::string AskText(const char* method, const std::string& onDesktop) {
    return AndroidPluginScript::IsPC() ? onDesktop : CurrentActivity::activity().Call(method).value_or("");
}

// The desktop's number takes the same road as a phone's: 6 becomes "6" and is parsed back to 6.
// Text that is no number gives 0, not onDesktop.
int AskNumber(const char* method, int onDesktop) {
    return ParseInt(AskText(method, std::to_string(onDesktop))).value_or(0);
}

bool AskFlag(const char* method) { return ParseBool(AskText(method, "true")).value_or(false); }

}  // namespace

CurrentActivity& CurrentActivity::activity() {
    static CurrentActivity current;
    return current;
}

Host& CurrentActivity::JavaObject() { return Host::Get(); }

std::optional<std::string> CurrentActivity::Call(std::string_view method, std::string_view argument) const {
    return JavaObject().CallActivity(method, argument);
}

bool AndroidPluginScript::IsPC() { return Host::Get().GetPlatform() == Platform::Desktop; }

std::string AndroidPluginScript::GetAndroidId() { return AskText("GetAndroidId", DEVICE_ID.Text()); }

std::string AndroidPluginScript::GetMacAddress() { return AskText("GetMacAddress", ""); }

int AndroidPluginScript::GetVersionType() {
    // A desktop counts as Kindle, which is 1. A phone that gives no readable answer yields 0,
    // which is GooglePlay.
    return AskNumber("GetVersionType", static_cast<int>(AndroidConstant::Version::Kindle));
}

int AndroidPluginScript::GetLanguage() { return AskNumber("GetLanguage", 6); }

std::string AndroidPluginScript::GetCurrentLanguage() {
    return AskText("getCurrentLanguage", Host::Get().LanguageCode());
}

int AndroidPluginScript::CheckDevice() { return AskNumber("CheckDevice", 1); }

bool AndroidPluginScript::isCheckNvsyscaps() { return AskFlag("isCheckNvsyscaps"); }

bool AndroidPluginScript::IsReadyAdcolony() { return AskFlag("IsReadyAdcolony"); }

void AndroidPluginScript::GetIsVideoRebirth(bool forRebirth) {
    if (IsPC()) {
        Log("GetIsVideoRebirth");
    } else {
        CurrentActivity::activity().Call("GetIsVideoRebirth", forRebirth ? "true" : "false");
    }
}

void AndroidPluginScript::ShowAppUrl(int store) {
    if (!IsPC()) {
        CurrentActivity::activity().Call("ShowAPPUrl", std::to_string(store));
    } else if (!HasAppPage() || !Host::Get().OpenLink(STORE_PAGE.Text())) {
        Log("ShowAppUrl");
    }
}

bool AndroidPluginScript::HasAppPage() { return !IsPC() || !STORE_PAGE.Text().empty(); }

int AndroidPluginScript::GetRandom(int max) {
    const int value = Random::Range(0, max);
    Log("Random Count = {}", value);
    return value;
}

namespace {

// What a phone tells once in a run.
struct Answers {
    // Optional, because 0 is a real store and cannot also mean "not asked yet". The cursor has
    // GC_Unknow for that.
    std::optional<AndroidConstant::Version> store;
    GCType virtualCursor = GCType::GC_Unknow;
};

Answers& Told() {
    static Answers answers;
    return answers;
}

}  // namespace

void AndroidPluginScript::ForgetAnswers() { Told() = {}; }

AndroidConstant::Version AndroidConstant::version() {
    std::optional<Version>& store = Told().store;
    // A failed question is kept as well: its 0 stands as GooglePlay until ForgetAnswers runs.
    if (!store) store = static_cast<Version>(AndroidPluginScript::GetVersionType());
    return *store;
}

bool AndroidConstant::isFacebook() { return version() == Version::GooglePlay; }

GCType CorvanePlugin::CanUseVirtualCursor() {
    GCType& iVirtualCursor = Told().virtualCursor;
    if (iVirtualCursor == GCType::GC_Unknow) {
        // Narrower than !IsPC(): any platform but Android gets GC_None without being asked. An
        // answer of -1 equals GC_Unknow, so the next call would ask again.
        const bool onAndroid = Host::Get().GetPlatform() == Platform::Android;
        iVirtualCursor = onAndroid ? static_cast<GCType>(AskNumber("GetVirtualCursorStatus", 0)) : GCType::GC_None;
    }
    return iVirtualCursor;
}

}  // namespace zy
