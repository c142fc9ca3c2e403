// Small components that change how, and in which order, things are drawn.
#pragma once

#include <vector>

#include "engine/render/decoration.h"

namespace zy {

class Renderer;

// A button that toggles the most detailed shaders.
class ModifyShaderMaxLod : public Component {
public:
    void OnClick();
    void Describe(Fields& f) override;

    bool isUse = false;

private:
    bool hasChanged = false;
};

// Moves the materials of its object and children in the render queue.
class SetRenderQueue : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    int mRendererQueue = 0;  // added to each shader's own

private:
    std::vector<Ref<Renderer>> mRd;
};

// Brings an effect in front of everything. It changes the shared materials: give the effect its own.
class ParticleFrontScript : public Decoration {
public:
    void SetRenderQueue(Object& object);
    void Describe(Fields& f) override;
    void Start() override { SetRenderQueue(Owner()); }

    int renderQueue = 4000;
};

// Has its object and children fade near the lens, as models whose own look says so do: for a look made elsewhere,
// such as a vehicle shown small. Solid surfaces are drawn see-through for it.
class FadeNearTheLens : public Decoration {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;

    float NearFade = 0;     // metres from the lens at which it begins to fade
    float BeforeFocus = 0;  // how much nearer the lens than the one it follows it is gone; 0 leaves him out
    bool AsShown = false;   // the near fade goes by the size the picture shows it at, larger in a narrow view
};

// Hides the outlines of highlighted things behind its object.
class StaticOccluderController : public Component {
public:
    void OnCreate() override;
};

}  // namespace zy
