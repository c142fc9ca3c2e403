/*
 * Keeps a registry of settings by name. Each Setting enters itself with its default when it is
 * constructed; Load and Set then replace the text, and Text and Number look it up afresh at each
 * call. A name can be set only after its Setting exists.
 */
#include "engine/host/settings.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

#include "base/files.h"
#include "base/text.h"

namespace zy {
namespace {

struct Entry {
    const Setting* setting;
    std::string value;
};

// Made on first use, so that a Setting at namespace scope in another file can register whatever
// the order of construction.
std::map<std::string, Entry, std::less<>>& Entries() {
    static std::map<std::string, Entry, std::less<>> entries;
    return entries;
}

void ApplyLine(std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) throw std::invalid_argument("expected \"name = value\"");
    std::string_view value = Trim(line.substr(equals + 1));
    // One pair of quotes comes off after the trim, so quoted spaces survive. The size check stops
    // a lone quote from counting as both ends.
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    Settings::Set(Trim(line.substr(0, equals)), std::string(value));
}

}  // namespace

Setting::Setting(const char* name, const char* defaultValue, const char* description, Kind kind)
    : name(name), defaultValue(defaultValue), description(description), kind(kind) {
    // The entry points at this object, which must therefore outlive its use. If a name comes
    // twice, the first entry stands.
    Entries().emplace(name, Entry{this, defaultValue});
}

std::string Setting::Text() const { return Entries().at(name).value; }

int Setting::Number() const { return ParseInt(Text()).value(); }

void Settings::Load(const std::string& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error(path + ": cannot be read");
    int number = 0;
    // Lines take effect as they are read: those before a bad one stay applied.
    for (const std::string& line : Split(*text, '\n')) {
        ++number;
        try {
            ApplyLine(Trim(line));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", path, number, error.what()));
        }
    }
}

void Settings::Set(std::string_view name, std::string value) {
    const auto found = Entries().find(name);
    if (found == Entries().end()) throw std::invalid_argument(fmt::format("there is no setting \"{}\"", name));
    if (found->second.setting->kind == Setting::Kind::Number && !ParseInt(value)) {
        throw std::invalid_argument(fmt::format("\"{}\" needs a whole number", name));
    }
    found->second.value = std::move(value);
}

std::vector<const Setting*> Settings::All() {
    std::vector<const Setting*> all;
    for (const auto& entry : Entries()) all.push_back(entry.second.setting);
    return all;
}

}  // namespace zy
