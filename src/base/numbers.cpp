/*
 * Keeps the formatting and throwing out of the inline index check.
 */
#include "base/numbers.h"

#include <fmt/core.h>

#include <stdexcept>

namespace zy {

void ThrowBadIndex(int index, int count) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, count));
}

}  // namespace zy
