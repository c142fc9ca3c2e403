/*
 * Tests what the game learns from the device it runs on: the desktop reads its device id from the
 * settings, while an Android host is asked through CallActivity. Settings and the current Host are
 * shared by the whole run, so each test puts back what it replaced.
 */
#include <gtest/gtest.h>

#include "engine/host/desktop_host.h"
#include "engine/host/settings.h"
#include "game/frame/game_app.h"
#include "game/services/android_plugin_script.h"
#include "game/services/corvane_plugin.h"

namespace zy {
namespace {

class Phone : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    Platform GetPlatform() const override { return Platform::Android; }
    std::optional<std::string> CallActivity(std::string_view method, std::string_view) override {
        calls.emplace_back(method);
        return "0";
    }

    std::vector<std::string> calls;
};

TEST(Platform, TheDesktopsDeviceIdIsASetting) {
    EXPECT_EQ(AndroidPluginScript::GetAndroidId(), "12345561");
    Settings::Set("device-id", "mine");
    // What the game takes as its device id when it starts, which may have been before this test in the same run.
    EXPECT_EQ(AndroidPluginScript::GetAndroidId(), "mine");
    EXPECT_FALSE(AndroidConstant::isFacebook());
    Settings::Set("device-id", "12345561");
}

TEST(Platform, APhoneIsAskedOnceInARun) {
    auto host = std::make_unique<Phone>(Host::Get().DataFolder());
    // The unique_ptr is empty after the move below, but the object stays where it is, so this
    // reference can still read its calls.
    const Phone& phone = *host;
    std::unique_ptr<Host> desktop = Host::Set(std::move(host));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(CorvanePlugin::CanUseVirtualCursor(), GCType::GC_None);
        EXPECT_TRUE(AndroidConstant::isFacebook());
    }
    // Two rounds but one call of each method: the second round is answered from what the first one
    // stored.
    EXPECT_EQ(phone.calls, (std::vector<std::string>{"GetVirtualCursorStatus", "GetVersionType"}));
    // This call hands back the Phone, which is destroyed at once, so nothing may read `phone`
    // after it.
    Host::Set(std::move(desktop));
}

}  // namespace
}  // namespace zy
