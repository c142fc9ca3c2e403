// Lists written as "[a,b,c]", in requests and in table cells.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zy {

namespace ZyJson {

std::string ToJson(const std::vector<int>& values);
// An empty item before a comma reads as "0"; an empty last item stays empty.
std::vector<std::string> ToJsonArray(std::string_view text);

}  // namespace ZyJson

}  // namespace zy
