#pragma once

#include <array>
#include <map>
#include <string>

#include "base/ref.h"
#include "game/frame/user_language.h"

namespace zy {

class Player;
enum class TeamName;

// The texts of content/text, by key, in the player's language. A missing key reads as itself, and a missing
// translation as English. Texts hold the placeholders @_NUM0..2, @_STR0..3 and @_PLAYER0..1, and @[n] for a line break.
class LocalizationManager {
public:
    static constexpr int LANGUAGE_COUNT = 9;
    using Translations = std::array<std::string, LANGUAGE_COUNT>;

    static LocalizationManager& GetInstance();

    EUserLanguage currentLanguage() const { return mLanguage; }
    void SetCurrentLanguage(EUserLanguage language);
    // The language of a device code such as "fr" or "zh-Hant"; English for any that the game lacks.
    static EUserLanguage LanguageOfCode(const std::string& code);

    bool HasString(const std::string& key) const;
    // Only the line breaks are replaced.
    std::string GetString(const std::string& key) const;
    std::string GetString(const std::string& key, int num, const std::string& str = {}) const;
    std::string GetString(const std::string& key, const std::string& str0, const std::string& str1 = {}) const;
    std::string GetString(const std::string& key, int num0, int num1, int num2, const std::string& str0 = {},
                          const std::string& str1 = {}, const std::string& str2 = {}, const std::string& str3 = {},
                          Ref<Player> player0 = {}, Ref<Player> player1 = {}) const;
    std::string GetErrorCodeString(int code) const;

    // The name in the colour of its team, or of its seat where everybody fights alone.
    static std::string ModifyTeamNameColor(const std::string& name, TeamName team, int seat);

    const std::map<std::string, Translations>& GetAllStrings() const { return mTexts; }

private:
    LocalizationManager();
    const std::string& Lookup(const std::string& key) const;
    static std::string ColoredName(Ref<Player> player);

    std::map<std::string, Translations> mTexts;
    EUserLanguage mLanguage = EUserLanguage::ENGLISH;
};

// Short for LocalizationManager::GetInstance().GetString(key).
std::string Localize(const std::string& key);

}  // namespace zy
