/*
 * Gives the effect components their shared access to renderers and materials, their step timing,
 * and the helpers that trigger zones use. The material lookups build on MaterialOf, which reports
 * a lack as null; OwnMaterial turns that into an exception.
 */
#include "game/fx/fx_support.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/frame/physics_layer.h"

namespace zy {

float SlowStep::Take() {
    mGathered += Time::Delta();
    // Hands out all the gathered time, so none is lost: with an interval of 0.02 and frames of
    // 0.015, the first call gives 0 and the second 0.03.
    return mGathered < mInterval ? 0 : std::exchange(mGathered, 0);
}

Renderer& RendererOf(const Component& component) { return *component.Owner().GetComponent<Renderer>(); }

std::shared_ptr<Material> MaterialOf(const Component& component) {
    const Ref<Renderer> renderer = component.Owner().GetComponent<Renderer>();
    return renderer ? renderer->GetMaterial() : nullptr;
}

Material& OwnMaterial(const Component& component) {
    const std::shared_ptr<Material> material = MaterialOf(component);
    if (!material) throw std::logic_error("the object has no material");
    // The reference holds no ownership, so it is valid only while the renderer keeps the material.
    return *material;
}

std::shared_ptr<Material> MaterialWith(const Component& component, std::string_view property) {
    std::shared_ptr<Material> material = MaterialOf(component);
    return material && material->HasProperty(property) ? material : nullptr;
}

void SetColorOfAll(Renderer& renderer, std::string_view property, Color color) {
    for (const std::shared_ptr<Material>& material : renderer.GetMaterials()) {
        if (material) material->SetColor(property, color);
    }
}

// Follows the game clock and not a component's start, so effects of equal speed pulse together.
float Pulse(float speed) { return PingPong(Time::Now() * speed, 1); }

// The limit also keeps a duration of 0 out of the division. At 1000, a frame of a millisecond
// already gives a share of 1.
float BlendRate(float duration) { return duration <= 0.1f ? 1000 : 1 / duration; }

bool IsLocalPlayer(const Collider& other) { return other.Owner().Layer() == PhysicsLayer::PLAYER; }

void SetAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace zy
