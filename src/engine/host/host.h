// The platform that the game runs on, behind one interface. DesktopHost is the only one so far.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace zy {

enum class Platform { Desktop, Android, IOS };
enum class PurchaseStatus { None, Pending, Finished, Failed };

class Host {
public:
    static Host& Get();
    // Returns the one it replaces.
    static std::unique_ptr<Host> Set(std::unique_ptr<Host> host);
    virtual ~Host() = default;

    virtual Platform GetPlatform() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual int MemoryMegabytes() const = 0;
    // Such as "en", "fr", "zh-Hans" or "zh-Hant".
    virtual std::string LanguageCode() const = 0;
    virtual bool IsInternetReachable() const = 0;
    // Radians a second about each axis of the device; 0 where it has no gyroscope.
    virtual Vector3 GyroRotationRate() const { return {}; }
    // The game's own folder for saves and caches, without a closing slash.
    virtual std::string DataFolder() const = 0;

    // Small values that outlast a run.
    virtual std::optional<std::string> GetPreference(std::string_view key) const = 0;
    virtual void SetPreference(std::string_view key, std::string_view value) = 0;

    // Opens an http, https or mailto address. False when it was not opened.
    virtual bool OpenLink(const std::string& address) = 0;

    // Calls a method of a phone's activity by name, with its arguments and answer as text. None where there is none.
    virtual std::optional<std::string> CallActivity(std::string_view method, std::string_view argument = {}) = 0;

    // The store. A purchase is pending, then finished or failed.
    virtual void Purchase(const std::string& productId) = 0;
    virtual PurchaseStatus GetPurchaseStatus() const = 0;
    // The product of a finished purchase, once.
    virtual std::optional<std::string> TakePaidProduct() = 0;

    // A rewarded video. Its reward arrives as a message.
    virtual bool IsVideoReady() const = 0;
    virtual bool PlayVideo() = 0;

    // The social network. Logging in goes on in the background: ask for the user's id until there is one.
    virtual bool IsSocialReady() const = 0;
    virtual void StartSocial() = 0;
    virtual void LogInToSocial(std::string_view permissions) = 0;
    virtual std::optional<std::string> SocialUserId() const = 0;
    // Posts a PNG picture; `done` gets an error text, empty on success, on the main thread.
    virtual void PostToSocial(std::string_view path, const std::string& picture, const std::string& message,
                              std::function<void(const std::string& error)> done) = 0;

    // The frame calls this at the start of each step.
    virtual void Update() {}

    // A message from the host to the game: calls that method of the named object at the start of the next step, with
    // the text as a std::string argument. Any thread may post one.
    static void PostMessage(std::string objectName, std::string method, std::string text);
};

}  // namespace zy
