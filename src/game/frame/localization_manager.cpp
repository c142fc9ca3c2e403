/*
 * Reads the CSV files under "text" into one map when the instance is first asked for, and answers
 * from it in the current language. Lookup supplies the fallbacks, the GetString that takes a key
 * alone puts in the line breaks, and the other overloads lead to the one that fills the
 * placeholders. The widgets reach the same texts through Localize, which is registered with them
 * during static initialisation.
 */
#include "game/frame/localization_manager.h"

#include <algorithm>

#include "base/csv.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/resources.h"
#include "gui/hooks.h"

namespace zy {

namespace {

// The columns of a text file after the key, by EUserLanguage.
constexpr std::array<std::string_view, LocalizationManager::LANGUAGE_COUNT> LANGUAGE_CODES = {
    "en", "zh-Hans", "fr", "de", "es", "zh-Hant", "ko", "ja", "ru"};

// The map is shared by all files, so a key repeated in a later file is a duplicate too: the first
// definition stays and the later one is logged and dropped.
void ReadTexts(const std::string& path, std::map<std::string, LocalizationManager::Translations>& texts) {
    for (CsvRow& row : ParseCsv(Resources::ReadFile(path).value_or(""), path)) {
        const std::string& key = row.cells.front();
        if (key == "key") continue;  // the line that names the columns
        const auto [entry, isNew] = texts.try_emplace(key);
        if (!isNew) {
            LogError("{}:{}: the text {} is defined twice", path, row.line, key);
            continue;
        }
        // The row is kept all the same. Of eleven cells the key and the nine translations are
        // used, and the last is ignored.
        if (Count(row.cells) > 1 + LocalizationManager::LANGUAGE_COUNT) {
            LogError("{}:{}: too many cells; a text with a comma needs quotes", path, row.line);
        }
        // A short row leaves its remaining languages empty, which Lookup turns into English. A key
        // with two cells fills only "en" and "zh-Hans".
        for (int i = 0; i < LocalizationManager::LANGUAGE_COUNT && i + 1 < Count(row.cells); ++i) {
            entry->second[i] = std::move(row.cells[i + 1]);
        }
    }
}

// Labels may ask for their texts before any game code has.
[[maybe_unused]] const bool widgetsLocalized = (gui::SetLocalizer(Localize), true);

}  // namespace

LocalizationManager& LocalizationManager::GetInstance() {
    static LocalizationManager instance;
    return instance;
}

LocalizationManager::LocalizationManager() {
    for (const std::string& path : Resources::ListFiles("text", ".csv")) {
        // Caught file by file, so that one that fails to parse does not keep the others from
        // loading.
        try {
            ReadTexts(path, mTexts);
        } catch (const std::runtime_error& error) {
            LogError(error.what());
        }
    }
}

void LocalizationManager::SetCurrentLanguage(EUserLanguage language) {
    // Languages count from 1 and columns from 0. The values 0 and 10 would give the columns -1 and
    // 9, so both become English, and Lookup can index by mLanguage without a check.
    const bool known = HasIndex(LANGUAGE_CODES, static_cast<int>(language) - 1);
    mLanguage = known ? language : EUserLanguage::ENGLISH;
    gui::LanguageChanged();
}

EUserLanguage LocalizationManager::LanguageOfCode(const std::string& code) {
    // Chinese needs the whole code, since its first two letters do not tell the scripts apart.
    // Others go by two letters: "fr-CA" becomes "fr", column 2, language 3. A bare "zh" is in no
    // list and gives English.
    if (code == "zh-Hant" || code == "zh-Hant-CN" || code == "zh-HK" || code == "zh-TW")
        return EUserLanguage::CHINESE_TRADITIONAL;
    if (code == "zh-Hans" || code == "zh-Hans-CN") return EUserLanguage::CHINESE_SIMPLIFIED;
    const int column = IndexOf(LANGUAGE_CODES, code.substr(0, 2));
    return column < 0 ? EUserLanguage::ENGLISH : static_cast<EUserLanguage>(column + 1);
}

bool LocalizationManager::HasString(const std::string& key) const { return mTexts.contains(key); }

// For a missing key the result refers to the caller's own argument, so it must not be kept longer
// than that. GetString makes its new string from it at once.
const std::string& LocalizationManager::Lookup(const std::string& key) const {
    const auto found = mTexts.find(key);
    if (found == mTexts.end()) return key;
    const std::string& translated = found->second[static_cast<int>(mLanguage) - 1];
    return translated.empty() ? found->second.front() : translated;
}

std::string LocalizationManager::GetString(const std::string& key) const { return Replace(Lookup(key), "@[n]", "\n"); }

std::string LocalizationManager::GetString(const std::string& key, int num, const std::string& str) const {
    return GetString(key, num, 0, 0, str);
}

std::string LocalizationManager::GetString(const std::string& key, const std::string& str0,
                                           const std::string& str1) const {
    return GetString(key, 0, 0, 0, str0, str1);
}

std::string LocalizationManager::GetString(const std::string& key, int num0, int num1, int num2,
                                           const std::string& str0, const std::string& str1, const std::string& str2,
                                           const std::string& str3, Ref<Player> player0, Ref<Player> player1) const {
    // Values the caller left out are filled in too: a number reads as 0, a string or a player as
    // nothing.
    const std::pair<std::string_view, std::string> values[] = {
        {"@_NUM0", std::to_string(num0)},
        {"@_NUM1", std::to_string(num1)},
        {"@_NUM2", std::to_string(num2)},
        {"@_STR0", str0},
        {"@_STR1", str1},
        {"@_STR2", str2},
        {"@_STR3", str3},
        {"@_PLAYER0", ColoredName(player0)},
        {"@_PLAYER1", ColoredName(player1)},
    };
    // One pass, so that a placeholder in a player's name stays as he typed it.
    const std::string text = GetString(key);
    std::string filled;
    for (std::string_view rest = text; !rest.empty();) {
        // No placeholder is the beginning of another, so their order does not matter. With 3 for
        // num0, "Wave @_NUM0" has five characters copied and then six replaced, giving "Wave 3".
        const auto value = std::find_if(std::begin(values), std::end(values),
                                        [&](const auto& candidate) { return rest.starts_with(candidate.first); });
        if (value == std::end(values)) {
            filled += rest.front();
            rest.remove_prefix(1);
        } else {
            filled += value->second;
            rest.remove_prefix(value->first.size());
        }
    }
    return filled;
}

std::string LocalizationManager::GetErrorCodeString(int code) const {
    const std::string key = "LOC_ERROR_CODE_" + std::to_string(code);
    // An unknown code still shows its number, if the default text has @_NUM0.
    return HasString(key) ? GetString(key) : GetString("LOC_ERROR_CODE_DEFAULT", code);
}

std::string Localize(const std::string& key) { return LocalizationManager::GetInstance().GetString(key); }

}  // namespace zy
