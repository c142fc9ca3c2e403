#pragma once

#include "engine/math/vector.h"

namespace zy {

class CharacterController;
class Object;

// How deep, in metres, the upright capsule that a body walks by stands in the walls that stop walkers: the most by
// which a ball of its width along its axis reaches into one (0 when it stands clear). A body that hangs from a ceiling,
// as the Dead Eye's does, hangs as far below its feet as it stands above them when upright, and is felt for there: in
// the ceiling that it hangs from every ball would reach its whole width in.
float BodyDepthInWalls(const CharacterController& body);

// Whether it hangs from a ceiling: its feet right under one.
bool HangsFromACeiling(const Object& body);

// Whether it stands on a floor or hangs from a ceiling. Between the two, as the Dead Eye rises to its ceiling or drops
// from it, its body turns over, and the capsule tells nothing of where it is.
bool StandsOrHangs(const Object& body);

// Its middle a metre from its feet, over them or, hanging, under them.
Vector3 BodyMiddle(const Object& body);

}  // namespace zy
