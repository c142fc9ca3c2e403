/*
 * Runs the first scene's exchanges with the ad server and the install tracker, reads the device's
 * identifiers and shows a web banner. ProgramsRunAtStartScript writes defaults into GameApp,
 * fetches the application status and the ad switches, and then reports the device to the tracker
 * unless it is already known there. Its coroutine polls the fetches instead of blocking, so other
 * code sees the defaults until the replies are in. One table ties the server's ad codes to
 * GameApp's members, and both the defaults and the reply go through it. AdsScript and FADScript
 * work independently of that sequence.
 */
#include "game/services/start_up_scripts.h"

#include <filesystem>

#include "base/log.h"
#include "engine/core/fields.h"
#include "engine/host/host.h"
#include "engine/host/http_fetch.h"
#include "engine/render/texture.h"
#include "game/frame/game_app.h"
#include "game/net/bytes_buffer.h"
#include "game/services/android_plugin_script.h"
#include "game/services/facebook_tools.h"
#include "game/services/service_settings.h"
#include "game/ui2d/ui_constant.h"
#include "gui/gui.h"

namespace zy {
namespace {

constexpr float POLL_SECONDS = 0.5f;

// Pointers to members let one loop serve all the networks: `app.*ad.status` reaches that network's
// own int in GameApp. A new network needs a row here and its code in the adcodes list that Run
// sends.
struct AdSwitch {
    const char* code;
    int GameApp::*status;
    int GameApp::*size;
    int defaultSize = 0;
};

constexpr AdSwitch AD_SWITCHES[] = {
    {"ad001", &GameApp::FlurryStatus, &GameApp::FlurrySize, 8},
    {"ad002", &GameApp::SponsorPayStatus, &GameApp::SponsorPaySize},
    {"ad003", &GameApp::CharBoostStatus, &GameApp::CharBoostSize, 2},
    {"ad004", &GameApp::TapJoyStatus, &GameApp::TapJoySize},
    {"ad005", &GameApp::AdcolonyStatus, &GameApp::AdcolonySize},
    {"ad006", &GameApp::PromoStatus, &GameApp::PromoSize},
    {"ad007", &GameApp::MovieStatus, &GameApp::MovieSize},
};

// Has to run before any reply is read, since the readers overwrite only what the server sends, and
// the tracker addresses take in the UUID set here.
void SetDefaults(GameApp& app) {
    app.UUID = AndroidPluginScript::GetAndroidId();
    app.DataPath = Host::Get().DataFolder() + "/Documents/";
    app.AppStatus = 0;
    for (const AdSwitch& ad : AD_SWITCHES) {
        app.*ad.status = 0;
        app.*ad.size = ad.defaultSize;
    }
}

void ReadAppStatus(BytesBuffer& reply) {
    // Any first short other than 0 leaves AppStatus at its default of 0, which makes Run skip the
    // switches.
    if (reply.ReadShort() != 0) return;
    GameApp::GetInstance().AppStatus = reply.ReadByte();
    Log("appstatus:{}", GameApp::GetInstance().AppStatus);
}

// What a short or failed reply does not reach keeps its default.
void ReadGuarded(const HttpFetch& fetch, void (*read)(BytesBuffer&)) {
    try {
        BytesBuffer reply(fetch.Reply());
        read(reply);
    } catch (const std::out_of_range& error) {
        // Reading past the end of a reply lands here. The fetch's own error, where there is one,
        // tells more than the exception and is logged in its place.
        Log(fetch.Error().empty() ? error.what() : fetch.Error());
    }
}

std::string TrackerUrl(const char* action) {
    using namespace ServiceSettings;
    return fmt::format("http://{}/{}?api_key={}&product_id={}", TRACKER_HOST.Text(), action, TRACKER_KEY.Text(),
                       TRACKER_PRODUCT.Text());
}

// A banner, fetched from the web, that leads to the full version. It needs a texture widget with a hit box.
class FADScript : public Component, public gui::PointerHandler {
public:
    void Start() override {
        StartCoroutine(FacebookTools::fetchImageAtUrl(ServiceSettings::BANNER_ADDRESS.Text(),
                                                      [this](const std::optional<Image>& picture) {
                                                          if (picture) Show(*picture);
                                                      }));
    }

    void OnClick() override {
        // Without a picture, because it is still loading or could not be fetched, a click does
        // nothing.
        if (Owner().GetComponent<gui::TextureWidget>()->texture)
            Host::Get().OpenLink(UIConstant::FULL_VERSION_URL.Text());
    }

private:
    void Show(const Image& picture) {
        const Ref<gui::TextureWidget> widget = Owner().GetComponent<gui::TextureWidget>();
        widget->texture = std::make_shared<Texture>(picture);
        // The widget takes the picture's own size, so the served banner decides how much area it
        // covers.
        widget->SetSize(picture.width, picture.height);
    }
};

}  // namespace

ZY_COMPONENT(ProgramsRunAtStartScript);
ZY_COMPONENT(AdsScript);
ZY_COMPONENT(FADScript);

void ProgramsRunAtStartScript::Start() {
    for (const char* code : {AdCode::FlurryCode, AdCode::SponsorPayCode, AdCode::ChartboostCode}) adCodeDic[code] = {};
    StartCoroutine(Run());
}

Task ProgramsRunAtStartScript::Run() {
    GameApp& app = GameApp::GetInstance();
    SetDefaults(app);
    const HttpFetch status(ServiceSettings::AdServerUrl("/AdvertServer/GetAppStatus?appcode=g001&v=127"));
    // Begun before the status is known, so that the two fetches overlap. With an AppStatus of 0
    // its reply is never read.
    const HttpFetch switches(ServiceSettings::AdServerUrl(
        "/AdvertServer/GetAdvertControl?appcode=g001&v=127&adcodes=ad001,ad002,ad003,ad004,ad005,ad006,ad007"));
    while (!status.IsDone()) co_await Wait(POLL_SECONDS);
    ReadGuarded(status, ReadAppStatus);
    if (app.AppStatus != 0) {
        while (!switches.IsDone()) co_await Wait(POLL_SECONDS);
        ReadGuarded(switches, DownLoadAdCode);
    }
    std::error_code reportedBySaving;
    // The overload with an error_code does not throw when a folder cannot be made, so the tracker
    // calls below still run.
    std::filesystem::create_directories(app.DataPath, reportedBySaving);

    const std::string device = HttpFetch::Escape(app.UUID);
    const HttpFetch check(TrackerUrl("has_user_action") + "&device_id=" + device);
    while (!check.IsDone()) co_await Wait(POLL_SECONDS);
    // Only the exact text "True" ends the run here. Any other reply, an empty one included, leads
    // to a report, so a failed check can repeat a report but not lose one.
    if (ToText(check.Reply()) == "True") co_return;
    const HttpFetch report(TrackerUrl("on_user_action") + "&raw_udid=" + device + "&odin1=" + device);
    while (!report.IsDone()) co_await Wait(POLL_SECONDS);
}

void ProgramsRunAtStartScript::DownLoadAdCode(BytesBuffer& reply) {
    // A nonzero result code gives a count of 0 and the loop is skipped. Otherwise a byte holds the
    // number of entries, each a code, a status and a size.
    for (int left = reply.ReadShort() == 0 ? reply.ReadByte() : 0; left > 0; --left) {
        const std::string code = reply.ReadStringShortLength();
        // Both bytes are read before the code is looked up, so an unknown code is passed over and
        // the next entry still starts in the right place.
        const int status = reply.ReadByte(), size = reply.ReadByte();
        for (const AdSwitch& ad : AD_SWITCHES) {
            if (code != ad.code) continue;
            GameApp::GetInstance().*ad.status = status;
            GameApp::GetInstance().*ad.size = size;
        }
    }
    Log("AdCode Finish");
}

// The device's own id is fixed before the first load, since the save's digest takes it in.
void AdsScript::Start() {
    Owner().MakePersistent();
    GameApp& app = GameApp::GetInstance();
    // Identifiers that are already filled in stay as they are; only empty ones are asked of the
    // device.
    if (app.ADSUUID.empty()) app.ADSUUID = app.IDFA = AndroidPluginScript::GetAndroidId();
    if (!app.MacAddress.empty()) return;
    app.MacAddress = AndroidPluginScript::GetMacAddress();
    Log("MacAddress = {}", app.MacAddress);
}

}  // namespace zy
