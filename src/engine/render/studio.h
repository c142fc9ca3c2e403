// A template or scene on its own, lit and framed, for pictures of it. Only what is seen is kept: renderers, lights,
// animation and decorations. The scene's cameras do not draw it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/math/shapes.h"
#include "engine/render/image.h"

namespace zy {

class Camera;

class Studio {
public:
    // A copy of `subject`, which may be a template.
    explicit Studio(const Object& subject);
    // The template, or else the scene, of that path. Throws std::invalid_argument when there is neither.
    explicit Studio(std::string_view path);
    ~Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;

    Object& Subject() const { return *mSubject; }
    // It is disabled: enable it to see the subject on the screen.
    Camera& GetCamera() const { return *mCamera; }

    // Of what is drawn now.
    Bounds SubjectBounds() const;
    int Triangles() const;
    // Fills a picture of that shape with `bounds`. Yaw 0 looks at the subject's front, and 90 at its right side.
    void Frame(const Bounds& bounds, float aspect, float yaw, float pitch, float zoom = 1);
    void Look(Vector3 eye, Vector3 target);
    // Puts it on a floor of one-metre squares under a sky, with glow. Without that the background is transparent.
    void AddBackdrop(float floorHeight);

    Image Photograph(int width, int height) const;

private:
    void Build(const Object& subject);

    Ref<Object> mStage;
    Ref<Object> mSubject;
    Ref<Camera> mCamera;
    Ref<Object> mLights;
    Ref<Object> mFloor;
};

}  // namespace zy
