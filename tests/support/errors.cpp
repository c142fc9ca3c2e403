/*
 * Keeps a copy of each line logged at error level through a listener that lives as long as the
 * object, for text searches.
 */
#include "support/errors.h"

#include <algorithm>

#include "base/text.h"

namespace zy {

CaughtErrors::CaughtErrors()
    : mListener([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) mLines.emplace_back(line);
      }) {}

bool CaughtErrors::Has(std::string_view text) const {
    return std::any_of(mLines.begin(), mLines.end(), [&](const std::string& line) { return HasText(line, text); });
}

}  // namespace zy
