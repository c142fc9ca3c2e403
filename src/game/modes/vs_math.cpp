/*
 * Reduces recovery for versus play: automatic recovery of 120 becomes 10.
 */
#include "game/modes/vs_math.h"

#include <cmath>

namespace zy {

float VSMath::GetAutoRecoverInVS(float recovery) { return recovery / 12; }

float VSMath::GetStaticRecoverInVS(float recovery) {
    // A recovery of 1 gives 50.5.
    return static_cast<float>(std::pow(static_cast<double>(recovery), static_cast<double>(0.7f)) * 0.5 + 50);
}

}  // namespace zy
