#include "engine/animation/animation.h"

namespace zy {

class Poser {};

Animation::Animation() = default;
Animation::~Animation() = default;

}  // namespace zy
