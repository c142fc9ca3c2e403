#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zy {

class Host;

// The phone's activity that the game runs in, reached by method name through the host that holds it.
class CurrentActivity {
public:
    static CurrentActivity& activity();

    // The answer as text; none where the host has no activity or no such method.
    std::optional<std::string> Call(std::string_view method, std::string_view argument = {}) const;
    // The host's handle, which a test may replace.
    static Host& JavaObject();
};

// What the game asks of a phone's activity. On a desktop each call has a fixed answer.
namespace AndroidPluginScript {

bool IsPC();
std::string GetAndroidId();
std::string GetMacAddress();
int GetVersionType();
int GetLanguage();
std::string GetCurrentLanguage();
int CheckDevice();  // the device's class, from 0 to 2
bool isCheckNvsyscaps();
bool IsReadyAdcolony();
void GetIsVideoRebirth(bool forRebirth);
// Opens the game's page in that store.
void ShowAppUrl(int store);
// Whether there is a store page for ShowAppUrl to open: a desktop has one only where its settings name it.
bool HasAppPage();
int GetRandom(int max);
// The store and the virtual cursor are asked once in a run: a test forgets them, as a new run would.
void ForgetAnswers();

}  // namespace AndroidPluginScript

// The store that this build is for.
namespace AndroidConstant {

enum class Version { GooglePlay = 0, Kindle = 1 };

Version version();
bool isFacebook();

}  // namespace AndroidConstant

// What only other platforms can tell.
namespace ExternScript {

inline std::string GetCFUUID() { return {}; }
inline std::string GetMacAddress() { return {}; }
inline std::string GetIDFA() { return {}; }
inline int GetUsedMemory() { return 0; }
inline void removeNotifications() {}
inline std::string GetCurrentLanguage() { return AndroidPluginScript::GetCurrentLanguage(); }

}  // namespace ExternScript

struct AndroidResolution {
    float ratio = 0;
    int width = 0;
    int height = 0;
};

}  // namespace zy
