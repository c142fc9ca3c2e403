#pragma once

namespace zy {

class CharacterController;

// How deep, in metres, the upright capsule that a body walks by stands in the walls that stop walkers: the most by
// which a ball of its width along its axis reaches into one (0 when it stands clear).
float BodyDepthInWalls(const CharacterController& body);

}  // namespace zy
