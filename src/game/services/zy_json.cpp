/*
 * Converts between lists and their bracketed, comma-separated text by plain string work, without
 * support for quotes or nesting.
 */
#include "game/services/zy_json.h"

namespace zy::ZyJson {

std::string ToJson(const std::vector<int>& values) {
    std::string items;
    for (const int value : values) items += (items.empty() ? "" : ",") + std::to_string(value);
    return "[" + items + "]";
}

std::vector<std::string> ToJsonArray(std::string_view text) {
    // The outer characters are dropped unchecked. "[3,,5]" gives "3", "0", "5"; "[]" gives one
    // empty item.
    std::string_view rest = text.size() > 2 ? text.substr(1, text.size() - 2) : std::string_view();
    std::vector<std::string> items;
    for (auto comma = rest.find(','); comma != rest.npos; comma = rest.find(',')) {
        items.emplace_back(comma == 0 ? "0" : rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    items.emplace_back(rest);
    return items;
}

}  // namespace zy::ZyJson
