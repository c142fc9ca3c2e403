// Where a model's shapes take their variations from. A rock's facets, and the scatter, spin and size of an element's
// copies, follow a seed made of the element's place, the line it is written on and the seed of the element around
// it. So a line put into the middle of a file changes every such shape after it, while one added at its end changes
// none.
#pragma once

#include <functional>

#include "engine/assets/node.h"

namespace zy::shape_seeds {

// The seed of an element inside one whose seed is `outer` (0 for the <Model> itself).
int Of(const Node& element, int outer);

// Whether the element's own look follows its seed.
bool Varies(const Node& element);

// Each element of the <Model>, with its seed, as often as the model is built from it: once for each copy and mirror
// image of the elements around it.
void ForEach(const Node& model, const std::function<void(const Node& element, int seed)>& seen);

}  // namespace zy::shape_seeds
