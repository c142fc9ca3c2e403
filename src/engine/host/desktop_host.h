// The host on a desktop. Its store is a stand-in that takes no money, and it has no videos and no social network.
#pragma once

#include <map>

#include "engine/host/host.h"

namespace zy {

class DesktopHost : public Host {
public:
    // What a test may change.
    bool internetReachable = true;
    bool storeAccepts = true;
    std::string languageCode;

    // Without a folder, the user's own data folder for this game is used.
    explicit DesktopHost(std::string dataFolder = {});
    // The present host; throws when it is another kind.
    static DesktopHost& Get();

    Platform GetPlatform() const override { return Platform::Desktop; }
    std::string DeviceModel() const override { return "Desktop"; }
    std::string OperatingSystem() const override;
    int MemoryMegabytes() const override;
    std::string LanguageCode() const override { return languageCode; }
    bool IsInternetReachable() const override { return internetReachable; }
    std::string DataFolder() const override { return mDataFolder; }

    std::optional<std::string> GetPreference(std::string_view key) const override;
    void SetPreference(std::string_view key, std::string_view value) override;
    bool OpenLink(const std::string& address) override;
    std::optional<std::string> CallActivity(std::string_view, std::string_view) override { return std::nullopt; }

    void Purchase(const std::string& productId) override;
    PurchaseStatus GetPurchaseStatus() const override { return mPurchaseStatus; }
    std::optional<std::string> TakePaidProduct() override;

    bool IsVideoReady() const override { return false; }
    bool PlayVideo() override { return false; }

    bool IsSocialReady() const override { return true; }
    void StartSocial() override {}
    void LogInToSocial(std::string_view) override {}
    std::optional<std::string> SocialUserId() const override { return std::nullopt; }
    void PostToSocial(std::string_view, const std::string&, const std::string&,
                      std::function<void(const std::string&)> done) override {
        done("not available on this device");
    }

    void Update() override;

private:
    std::string PreferencesPath() const { return mDataFolder + "/preferences.txt"; }

    std::string mDataFolder;
    std::map<std::string, std::string, std::less<>> mPreferences;
    PurchaseStatus mPurchaseStatus = PurchaseStatus::None;
    std::string mPendingProduct;
    std::optional<std::string> mPaidProduct;
    float mPurchaseEnd = 0;
};

}  // namespace zy
