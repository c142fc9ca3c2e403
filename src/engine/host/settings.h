// Hosts, ports, keys and links. They come from the settings file, as `name = value` lines; with none set the game
// contacts nobody. Each is declared where it is used:
//
//     const Setting LOGIN_HOST("login-host", "", "Host of the account service");
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zy {

class Setting {
public:
    enum class Kind { Text, Number };

    // At namespace scope.
    Setting(const char* name, const char* defaultValue, const char* description, Kind kind = Kind::Text);

    std::string Text() const;
    // For a setting of that kind.
    int Number() const;

    const char* const name;
    const char* const defaultValue;
    const char* const description;
    const Kind kind;
};

namespace Settings {

// Throws std::runtime_error, naming file and line, on an unknown name or a malformed line.
void Load(const std::string& path);
// Throws std::invalid_argument on an unknown name, or on a text for a number.
void Set(std::string_view name, std::string value);
// Sorted by name.
std::vector<const Setting*> All();

}  // namespace Settings
}  // namespace zy
