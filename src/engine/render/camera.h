// A point of view that looks along its object's +z and ignores its scale. Cameras draw in order of depth.
// Screen and viewport points start at the bottom left; their z is the distance in front of the camera.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/values.h"
#include "engine/core/component.h"
#include "engine/math/matrix.h"
#include "engine/render/render_settings.h"

namespace zy {

class RenderTexture;
struct Shader;

ZY_ENUM(ClearFlags, Skybox, SolidColor, Depth, Nothing);

class Camera : public Component {
public:
    static constexpr const char* STAGE_TAG = "Stage";

    // The first running camera whose object is tagged "MainCamera", or none.
    static Ref<Camera> Main();
    // The running ones, by depth.
    static std::vector<Ref<Camera>> All();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    // See `stage`.
    bool SharesStageWith(Object& object) const;

    Matrix4 ProjectionMatrix() const;
    Matrix4 WorldToCameraMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The camera as it stands now, for seeing where many world points lie in its picture: each one lies where
    // WorldToViewportPoint and WorldToScreenPoint put it, but its pose and picture are read once for them all.
    struct Lens {
        Vector3 position;
        Quaternion toLocal;  // the inverse of its rotation
        bool orthographic = false;
        float halfHeight = 0;  // of the picture: a unit ahead with perspective, at any distance when orthographic
        float aspect = 1;
        int pixelWidth = 0, pixelHeight = 0;

        Vector3 WorldToViewportPoint(Vector3 world) const;
        Vector3 WorldToScreenPoint(Vector3 world) const;
    };
    Lens LensNow() const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane, with a direction of length 1.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    float depth = 0;
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor = Color::BLACK;
    LayerMask cullingMask = ALL_LAYERS;
    // 0 leaves a layer to the far plane.
    std::array<float, 32> layerCullDistances{};

    std::optional<float> fixedAspect;  // in place of that of its picture
    float fieldOfView = 60;            // vertical
    bool orthographic = false;
    float orthographicSize = 5;  // half the height
    float nearClipPlane = 0.3f;  // may be negative when orthographic
    float farClipPlane = 1000;
    // How far ahead of it stands what it follows, 0 for nothing: what fades before that is told by the shaders.
    float focusDistance = 0;

    std::shared_ptr<RenderTexture> targetTexture;
    // Draws everything of this shader's render type with it, and nothing else.
    std::shared_ptr<Shader> replacementShader;
    // When set, it sees only the renderers and lights inside this object. What is inside an object tagged STAGE_TAG is
    // seen by no other camera.
    Ref<Object> stage;
    // In place of the scene's.
    std::optional<RenderSettings> ownSettings;
    // Runs each time before it draws.
    std::function<void()> beforeRender;
    // Said before each frame by what it draws: its picture hides, wholly and opaquely, all that the cameras before it
    // would draw on the screen, and so they are left out.
    bool coversScreen = false;
};

}  // namespace zy
