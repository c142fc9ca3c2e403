// Who shares the present co-operative battle, for the messages that must list them.
#pragma once

#include <vector>

namespace zy {

// The remote players' channel ids, in the world's order; none outside a co-operative battle.
std::vector<int> CoopPartnerIds();

}  // namespace zy
