#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

namespace zy {

// The `most` places counted most often, most first, each as " PLACE:COUNT".
inline std::string PlacesMostFirst(const std::map<std::string, int>& counts, size_t most) {
    std::vector<std::pair<int, std::string>> places;
    for (const auto& [place, count] : counts) places.emplace_back(count, place);
    std::ranges::sort(places, std::greater{});
    std::string all;
    for (size_t i = 0; i < std::min(places.size(), most); ++i)
        all += fmt::format(" {}:{}", places[i].second, places[i].first);
    return all;
}

}  // namespace zy
