// What the small effect components share.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"

namespace zy {

class Material;
class Renderer;

// Gathers frame time, for effects that step less often than the game does.
class SlowStep {
public:
    explicit SlowStep(float interval) : mInterval(interval) {}

    // Call it once a frame. The time gathered when a step is due, else 0.
    float Take();

private:
    float mInterval;
    float mGathered = 0;
};

// The renderer on the component's object. Throws when there is none.
Renderer& RendererOf(const Component& component);
// That renderer's own first material. Throws when there is none.
Material& OwnMaterial(const Component& component);
// The same, but none without a renderer or a material.
std::shared_ptr<Material> MaterialOf(const Component& component);
// The same, but none also when the material lacks the property.
std::shared_ptr<Material> MaterialWith(const Component& component, std::string_view property);
void SetColorOfAll(Renderer& renderer, std::string_view property, Color color);

// Rises from 0 to 1 and falls back, in 2 / speed seconds of game time.
float Pulse(float speed);

// The share of what remains that a zone's blend covers in a second. A very short blend is a cut.
float BlendRate(float duration);

bool IsLocalPlayer(const Collider& other);
// Skips those that no longer exist.
void SetAllActive(const std::vector<Ref<Object>>& objects, bool active);

}  // namespace zy
