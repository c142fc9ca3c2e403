// Queries on the navigation meshes of the level.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace zy::Navigation {

inline constexpr int ALL_AREAS = -1;

// The nearest point of the mesh within reach.
std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance, int areaMask = ALL_AREAS);
// The corners of the way, from the start to the reachable point nearest to the end; empty when off the mesh.
std::vector<Vector3> FindPath(Vector3 from, Vector3 to, int areaMask = ALL_AREAS);
// True when an edge of the mesh blocks the straight way. `reached` is where the probe ended.
bool Raycast(Vector3 from, Vector3 to, Vector3& reached, int areaMask = ALL_AREAS);
// The whole of the meshes, three corners to a triangle.
std::vector<Vector3> Triangles(int areaMask = ALL_AREAS);

}  // namespace zy::Navigation
