// Enumerations that data names. The declaration is the name table:
//
//     ZY_ENUM(TeamName, Blue, Red, None = -1);
//
// Use it at namespace scope, and give explicit values as plain decimal numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#define ZY_ENUM(Name, ...)                                                               \
    enum class Name { __VA_ARGS__ };                                                     \
    [[maybe_unused]] constexpr const char* EnumeratorList(Name) { return #__VA_ARGS__; } \
    static_assert(true)

namespace zy {

class EnumTable {
public:
    explicit EnumTable(std::string_view enumeratorList);

    // A value without a name gives its number.
    std::string NameOf(int value) const;
    // Takes a name, or the number of a named value.
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, int>>& Entries() const { return mEntries; }

private:
    std::vector<std::pair<std::string, int>> mEntries;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumeratorList(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumeratorList(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.second));
    return values;
}

}  // namespace zy
