/*
 * Builds a table of names and numbers from the text of an enumerator list, numbering as the
 * compiler does, and searches it in either direction. Searches run in list order, so the first of
 * two names with the same number wins.
 */
#include "base/enum_names.h"

#include <stdexcept>

#include "base/text.h"

namespace zy {

EnumTable::EnumTable(std::string_view enumeratorList) {
    int next = 0;
    for (const std::string& enumerator : Split(enumeratorList, ',')) {
        const std::vector<std::string> sides = Split(enumerator, '=');
        if (Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) {
            const std::optional<int> value = ParseInt(sides[1]);
            if (!value) throw std::logic_error("an enumerator needs a decimal value: " + enumerator);
            // Counting goes on from an explicit value: "A, B = 5, C" gives 0, 5 and 6.
            next = *value;
        }
        mEntries.emplace_back(Trim(sides[0]), next++);
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const auto& [name, number] : mEntries) {
        if (number == value) return name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    name = Trim(name);
    const std::optional<int> asNumber = ParseInt(name);
    for (const auto& [entryName, number] : mEntries) {
        // An empty optional equals no number, so a text that is not a number can match by name
        // only.
        if (entryName == name || asNumber == number) return number;
    }
    return std::nullopt;
}

}  // namespace zy
