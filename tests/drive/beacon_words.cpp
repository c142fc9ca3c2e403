// The goal's beacon over a zone (the object named "Beacon": a pointer turning in a shaft of light) as the picture
// draws it.
#include <fmt/core.h>

#include <string>

#include "base/numbers.h"
#include "base/text.h"
#include "drive/lens_nearness.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace zy {
namespace {

constexpr float POINTER_HEIGHT = 1;  // metres, the beacon's pointer from its tip to its top

// The shown beacon whose pointer lies in the picture nearest its middle, as `SIZEpx@STRENGTH METRES`: how many pixels
// high its pointer is drawn, how strongly (from 1, whole, down to 0 by its fade near the lens, as its paint works it
// out in this view) and the metres from the lens; `none` while no beacon's pointer lies in the picture.
std::string Beacon() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "none";
    const View view(*camera);
    std::string best = "none";
    float nearest = INFINITE;
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        const Object& beacon = renderer->Owner();
        if (!renderer->Enabled() || beacon.Name() != "Beacon" || !beacon.ActiveInHierarchy()) continue;
        const auto& paints = renderer->GetMaterials();
        if (paints.empty() || !paints.front()) continue;
        const Vector3 pointer = beacon.Position() + Vector3::UP * (POINTER_HEIGHT / 2);
        const Vector3 shown = camera->WorldToViewportPoint(pointer);
        if (shown.z <= 0 || shown.x < 0 || shown.x > 1 || shown.y < 0 || shown.y > 1) continue;
        const float aside = (shown.x - 0.5f) * (shown.x - 0.5f) + (shown.y - 0.5f) * (shown.y - 0.5f);
        if (aside >= nearest) continue;
        nearest = aside;
        const float depth = view.Depth(pointer);
        best = fmt::format("{}px@{} {}", ToInt(POINTER_HEIGHT * view.pixelsAtOneMetre / depth),
                           FloatText(LensNearness(*paints.front(), view, depth), 2), FloatText(depth, 1));
    }
    return best;
}
ZY_SCRIPT_KEY("beacon", Beacon);

}  // namespace
}  // namespace zy
