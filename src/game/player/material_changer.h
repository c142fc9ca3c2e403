#pragma once

#include <memory>

#include "engine/core/component.h"

namespace zy {

class Material;
class Renderer;

// Tunes the materialise effect of the weapon model that carries it.
class MaterialChangeInfo : public Component {
public:
    float maxY = 2;
    float YAspeed = 0.5f;

    void Describe(Fields& f) override;
};

// The materialise effect of a weapon shown in a menu: scan lines sweep up the model, then its own material returns.
class MaterialChanger : public Component {
public:
    static void Change(Object& object, std::shared_ptr<Material> material);

    void SetMaterialInfo();

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Material> oldMaterial;  // the scan lines
    std::shared_ptr<Material> newMaterial;  // the model's own
    Ref<Renderer> mRender;
    float newY = 0;
    float speed = 0;
    float aSpeed = 0.5f;
    float maxY = 2;
};

}  // namespace zy
