/*
 * Copies a template or scene onto a stage of its own, strips the copy down to what can be seen,
 * and photographs it with a private camera. Both constructors rely on Build, which makes the
 * stage, the camera and, for a subject without an Environment, two suns. Frame or Look then aims
 * the camera, and Photograph draws it into a texture and reads that back. Whether mLights is set
 * tells the later calls if the subject brought surroundings of its own.
 */
#include "engine/render/studio.h"

#include "engine/animation/animation.h"
#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/render/camera.h"
#include "engine/render/decoration.h"
#include "engine/render/display.h"
#include "engine/render/image_effects.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace zy {
namespace {

constexpr float PORTRAIT_FIELD_OF_VIEW = 28;
// Frame treats the view as this much narrower than it is, which leaves room round the subject.
constexpr float MARGIN = 1.1f;

// Environment has to be among these because Build reads its settings after the stripping. The
// casts accept derived classes too, so each kind of Renderer stays.
bool IsOnlySeen(Component* component) {
    return dynamic_cast<Renderer*>(component) || dynamic_cast<Light*>(component) ||
           dynamic_cast<Animation*>(component) || dynamic_cast<Decoration*>(component) ||
           dynamic_cast<Environment*>(component);
}

void AddSun(Object& parent, Vector3 angles, Color color) {
    const Ref<Object> sun = Object::Create("Sun", parent);
    sun->SetLocalEulerAngles(angles);
    const Ref<Light> light = sun->AddComponent<Light>();
    light->type = LightType::Directional;
    light->color = color;
}

// A picture drawn over nothing has its colours multiplied by its alpha.
void StraightenAlpha(Image& image) {
    for (size_t pixel = 0; pixel < image.pixels.size(); pixel += Image::CHANNELS) {
        uint8_t* rgba = &image.pixels[pixel];
        // Half-covered red is stored as 64 with alpha 128 and becomes 64 * 255 / 128 = 127. A
        // colour brighter than its alpha would pass 255, hence the limit; a pixel with alpha 0 is
        // left as it is, which also avoids dividing by zero.
        for (int c = 0; c < 3 && rgba[3] > 0; ++c) rgba[c] = std::min(rgba[c] * 255 / rgba[3], 255);
    }
}

}  // namespace

Studio::Studio(const Object& subject) { Build(subject); }

Studio::Studio(std::string_view path) {
    if (const Ref<Object> subject = Resources::TryLoadTemplate(path)) {
        Build(*subject);
    } else if (const std::optional<Node> scene = Resources::Definition("Scene", path)) {
        const Ref<Object> objects = detail::BuildTemplate(*scene);
        Build(*objects);
        // Build has made its own copy by now, so the objects built for it can go.
        DestroyNow(objects);
    } else {
        throw std::invalid_argument("there is no template or scene \"" + std::string(path) + "\"");
    }
}

Studio::~Studio() { DestroyNow(mStage); }

void Studio::Build(const Object& subject) {
    mStage = Object::Create("Studio");
    mStage->SetTag(Camera::STAGE_TAG);
    // The stage stays inactive until the end of Build, so the copy is stripped and the camera set
    // up before the stage goes live.
    mStage->SetActive(false);
    mSubject = Instantiate(subject, *mStage);
    for (const Ref<Component>& component : mSubject->GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (!IsOnlySeen(component.Get())) DestroyNow(component);
    }
    mSubject->SetActive(true);

    mCamera = Object::Create("Camera", mStage)->AddComponent<Camera>();
    mCamera->SetEnabled(false);
    mCamera->stage = mStage;
    mCamera->depth = INFINITE;
    mCamera->clearFlags = ClearFlags::SolidColor;
    mCamera->backgroundColor = Color::CLEAR;
    mCamera->ownSettings = RenderSettings{};
    if (const Ref<Environment> environment = mSubject->GetComponentInChildren<Environment>(Search::IncludeInactive)) {
        mCamera->ownSettings = environment->Settings();
    } else {
        mLights = Object::Create("Lights", mStage);
        AddSun(*mLights, {42, 38, 0}, Color::FromHex(0xd8c8b0));
        AddSun(*mLights, {15, -130, 0}, Color::FromHex(0x304868));
    }
    mStage->SetActive(true);
}

Bounds Studio::SubjectBounds() const {
    std::optional<Bounds> all;
    for (const Ref<Renderer>& renderer : mSubject->GetComponentsInChildren<Renderer>()) {
        if (!renderer->Enabled()) continue;
        // Starting from a default Bounds instead would mix in a box that belongs to no renderer.
        if (!all) all = renderer->WorldBounds();
        all->Include(renderer->WorldBounds());
    }
    return all.value_or(Bounds{});
}

int Studio::Triangles() const {
    int triangles = 0;
    for (const Ref<MeshRenderer>& renderer : mSubject->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->mesh) triangles += Count(renderer->mesh->indices) / 3;
    }
    return triangles;
}

void Studio::Frame(const Bounds& bounds, float aspect, float yaw, float pitch, float zoom) {
    const Quaternion facing = Quaternion::Euler(pitch, 180 + yaw, 0);
    const float slope = std::tan(PORTRAIT_FIELD_OF_VIEW * DEG_TO_RAD / 2) / MARGIN;
    float distance = 0.05f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 signs{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
        const Vector3 seen = facing.Inverse() * Scale(bounds.Extents(), signs);
        // A corner lies at depth distance + seen.z, and fits when its offset is at most slope
        // times that depth; the neediest of the eight corners decides. For a cube of side 1 seen
        // straight on with aspect 1, slope is about 0.227, so the near corners ask for 0.5 / 0.227
        // + 0.5, or about 2.7.
        distance = std::max(distance, std::max(std::fabs(seen.x) / aspect, std::fabs(seen.y)) / slope - seen.z);
    }
    distance /= zoom;
    // Look puts the standard lens back, so the portrait lens and the clip planes have to be set
    // after it.
    Look(bounds.Center() - facing * Vector3::FORWARD * distance, bounds.Center());
    mCamera->fieldOfView = PORTRAIT_FIELD_OF_VIEW;
    mCamera->nearClipPlane = distance / 20;
    mCamera->farClipPlane = distance * 20 + bounds.Size().Length();
}

void Studio::Look(Vector3 eye, Vector3 target) {
    const Camera standard;
    mCamera->fieldOfView = standard.fieldOfView;
    mCamera->nearClipPlane = standard.nearClipPlane;
    mCamera->farClipPlane = standard.farClipPlane;
    mCamera->Owner().SetPosition(eye);
    mCamera->Owner().LookAt(target);
    // The suns follow the camera's yaw but not its pitch, so the light falls from the same side of
    // the picture whatever the yaw.
    if (mLights) mLights->SetEulerAngles({0, mCamera->Owner().EulerAngles().y, 0});
}

void Studio::AddBackdrop(float floorHeight) {
    mCamera->clearFlags = ClearFlags::Skybox;
    mCamera->Owner().GetOrAddComponent<GlowEffect>();
    // A scene with a sky of its own has a floor of its own.
    if (!mLights) return;
    // A later call finds the floor already there and just moves it.
    if (!mFloor) mFloor = Instantiate("Studio/Floor", *mStage);
    mFloor->SetLocalPosition({0, floorHeight, 0});
}

Image Studio::Photograph(int width, int height) const {
    mCamera->targetTexture = std::make_shared<RenderTexture>(width, height, true);
    Display::Draw(*mCamera);
    // Takes the target off the camera again, and the returned pointer keeps the texture alive
    // until Read is done.
    Image image = std::exchange(mCamera->targetTexture, nullptr)->Read();
    StraightenAlpha(image);
    return image;
}

}  // namespace zy
