#include "engine/navigation/nav_agent.h"

namespace zy {

struct NavAgent::Motion {};

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

}  // namespace zy
