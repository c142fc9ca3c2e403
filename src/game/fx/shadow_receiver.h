// Lets a mesh of the level show the silhouettes that the ShadowCamera draws.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace zy {

class Camera;
class Material;
class Texture;

class ShadowReceiver : public Component {
public:
    static bool Equal(float a, float b);

    // Switches the mesh's materials to the receiving form of their shader.
    void ChangeTexture();
    // Replaces the mesh's material by a resource that can receive.
    void ChangeMaterial(const std::string& newMaterialName);

    void Describe(Fields& f) override;
    void OnCreate() override;

    float _ShadowDarkness = 0.45f;
    Color _ShadowColor = Color::FromBytes(39, 28, 8);

protected:
    virtual void ChangeMaterial(Material&) {}
    virtual void Init() { shaderSuffix = "_Shadow"; }

    std::string shaderSuffix = "_Shadow";

private:
    bool FindShadowCamera();
    void NudgeScale();
    void HandOverMatrix();

    Ref<Camera> shadow_cam;
};

// A receiver with relief.
class POMShadowReceiver : public ShadowReceiver {
public:
    using ShadowReceiver::ChangeMaterial;
    void Describe(Fields& f) override;

    std::shared_ptr<Texture> normalMap;
    std::shared_ptr<Texture> heightMap;
    Vector4 lightDir{0, 2.97f, 2.07f, 0};
    float _Parallax = 0.045f;

protected:
    void ChangeMaterial(Material& mat) override;
    void Init() override { shaderSuffix = "_Parallax_Shadow"; }
};

}  // namespace zy
