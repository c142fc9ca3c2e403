/*
 * Answers the Host interface on a desktop: system queries go to SDL, preferences to a text file,
 * and purchases to a timer. The constructor settles the data folder and reads the preferences into
 * a map, from which SetPreference rewrites the whole file. Purchase starts the timer, Update
 * settles it when it has run out, and TakePaidProduct then hands the product over.
 */
#include "engine/host/desktop_host.h"

#include <SDL.h>

#include <filesystem>
#include <utility>

#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/core/time.h"

namespace zy {
namespace {

constexpr float PURCHASE_SECONDS = 1;

std::string UserDataFolder() {
    char* path = SDL_GetPrefPath("", "Zyrecraft");
    if (!path) throw std::runtime_error(std::string("there is no folder for saved games: ") + SDL_GetError());
    std::string folder = path;
    SDL_free(path);
    return folder;
}

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL ends the list with an entry whose language is null, so this covers an empty list as well
    // as none.
    std::string language = locales && locales->language ? locales->language : "en";
    const std::string country = locales && locales->language && locales->country ? locales->country : "";
    SDL_free(locales);
    // Only Chinese gets a script: zh with HK gives zh-Hant, zh with CN or no country zh-Hans,
    // while fr with CA stays fr.
    if (language == "zh") language += country == "TW" || country == "HK" || country == "MO" ? "-Hant" : "-Hans";
    return language;
}

}  // namespace

// Closing slashes go because PreferencesPath adds its own; a lone "/" stays.
DesktopHost::DesktopHost(std::string dataFolder)
    : languageCode(SystemLanguage()), mDataFolder(dataFolder.empty() ? UserDataFolder() : std::move(dataFolder)) {
    while (mDataFolder.size() > 1 && mDataFolder.ends_with('/')) mDataFolder.pop_back();
    std::error_code error;
    std::filesystem::create_directories(mDataFolder, error);
    if (error) throw std::runtime_error(mDataFolder + ": " + error.message());

    // A line is a key and its value, both in Base64.
    for (const std::string& line : Split(ReadFile(PreferencesPath()).value_or(""), '\n')) {
        const std::vector<std::string> sides = Split(line, ' ');
        const std::optional<Bytes> key = DecodeBase64(sides.front()), value = DecodeBase64(sides.back());
        // Other lines are skipped; of two with the same key, the later one counts.
        if (sides.size() == 2 && key && value) mPreferences[ToText(*key)] = ToText(*value);
    }
}

DesktopHost& DesktopHost::Get() { return dynamic_cast<DesktopHost&>(Host::Get()); }

std::string DesktopHost::OperatingSystem() const { return SDL_GetPlatform(); }
int DesktopHost::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

std::optional<std::string> DesktopHost::GetPreference(std::string_view key) const {
    const auto found = mPreferences.find(key);
    return found == mPreferences.end() ? std::nullopt : std::optional(found->second);
}

void DesktopHost::SetPreference(std::string_view key, std::string_view value) {
    mPreferences[std::string(key)] = value;
    std::string text;
    for (const auto& [name, stored] : mPreferences)
        text += EncodeBase64(ToBytes(name)) + " " + EncodeBase64(ToBytes(stored)) + "\n";
    // The map already has the value, so it holds for this run even when the file does not.
    if (!WriteFile(PreferencesPath(), text)) LogError("{}: cannot be written", PreferencesPath());
}

bool DesktopHost::OpenLink(const std::string& address) {
    // Other schemes, such as file:, are refused before SDL sees them. The comparison minds case.
    const bool isLink =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    return isLink && SDL_OpenURL(address.c_str()) == 0;
}

void DesktopHost::Purchase(const std::string& productId) {
    if (mPurchaseStatus == PurchaseStatus::Pending) return;
    mPurchaseStatus = PurchaseStatus::Pending;
    mPendingProduct = productId;
    // Measured in real time: started at 5.0, it ends at 6.0 even with a time scale of 0.
    mPurchaseEnd = Time::RealNow() + PURCHASE_SECONDS;
}

std::optional<std::string> DesktopHost::TakePaidProduct() { return std::exchange(mPaidProduct, std::nullopt); }

void DesktopHost::Update() {
    if (mPurchaseStatus != PurchaseStatus::Pending || Time::RealNow() < mPurchaseEnd) return;
    // storeAccepts counts as it is now, not as it was when the purchase began.
    mPurchaseStatus = storeAccepts ? PurchaseStatus::Finished : PurchaseStatus::Failed;
    if (storeAccepts) mPaidProduct = mPendingProduct;
}

}  // namespace zy
