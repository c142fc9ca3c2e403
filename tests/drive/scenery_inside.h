// Whether the lens stands inside drawn scenery, as the picture would show it: from within, faces all round it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/render/renderer.h"

namespace zy {

// The drawn meshes of the scenery, the level's and the missions' and the props that stand about, not bodies nor what
// `him` carries.
std::vector<Ref<MeshRenderer>> DrawnScenery(const Object& him);
// The name of the one of them that the point stands inside (`/fading` after one whose paint fades before the lens), or
// nothing.
std::string InsideOf(const Vector3& lens, const std::vector<Ref<MeshRenderer>>& scenery);

}  // namespace zy
