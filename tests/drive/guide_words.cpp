// How much of the picture the guide arrow over the soldier's head takes up.
#include <string>

#include "base/text.h"
#include "drive/ray_meets.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

bool Under(const Object& object, const Object& root) {
    for (const Object* at = &object; at; at = at->Parent().Get()) {
        if (at == &root) return true;
    }
    return false;
}

// The share of the picture, from 0 to 1, through which a ray from the lens meets a face of the shown guide arrow,
// counted on a grid of 64 by 36 rays (0 while there is none).
std::string GuideCover() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!camera || !soldier || !soldier->InstructionObject) return "0";
    const Object& arrow = *soldier->InstructionObject;
    if (!arrow.ActiveInHierarchy()) return "0";
    std::vector<std::array<Vector3, 3>> faces;
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh || !Under(renderer->Owner(), arrow)) continue;
        if (!renderer->Owner().ActiveInHierarchy()) continue;
        const Matrix4 toWorld = renderer->Owner().LocalToWorld();
        const Mesh& mesh = *renderer->mesh;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            faces.push_back({toWorld.TransformPoint(mesh.vertices[mesh.indices[i]].position),
                             toWorld.TransformPoint(mesh.vertices[mesh.indices[i + 1]].position),
                             toWorld.TransformPoint(mesh.vertices[mesh.indices[i + 2]].position)});
        }
    }
    constexpr int COLUMNS = 64, ROWS = 36;
    const Vector3 lens = camera->Owner().Position();
    int covered = 0;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 point{(column + 0.5f) / COLUMNS * Screen::Width(), (row + 0.5f) / ROWS * Screen::Height(), 0};
            const Vector3 along = camera->ScreenPointToRay(point).direction.Normalized();
            for (const auto& [a, b, c] : faces) {
                if (RayMeetsTriangle(lens, along, a, b, c) > 0) {
                    ++covered;
                    break;
                }
            }
        }
    }
    return FloatText(static_cast<float>(covered) / (COLUMNS * ROWS), 3);
}
ZY_SCRIPT_KEY("guidecover", GuideCover);

// How the shown guide arrow reads in the picture: the degrees between the way from its middle to its tip, as the
// picture shows them, and the way the goal lies from the view as a map turned with him draws it (ahead up the picture,
// behind down it, on his left to the left), and how many pixels the picture puts between the two (180 and 0 while none
// is shown). Its tip is the point of it farthest along the way it turns to.
struct GuideReading {
    float off = 180;
    float pixels = 0;
};
GuideReading ReadGuide() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!camera || !soldier || !soldier->InstructionObject || !soldier->InstructionTarget) return {};
    const Object& arrow = *soldier->InstructionObject;
    if (!arrow.ActiveInHierarchy()) return {};
    const Vector3 way = (soldier->InstructionTarget->Position() - arrow.Position()).Flat();
    Vector3 middle;
    Vector3 tip;
    float farthest = -1e9f;
    int points = 0;
    for (const Ref<MeshRenderer>& renderer : Scene::FindComponents<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh || !Under(renderer->Owner(), arrow)) continue;
        if (!renderer->Owner().ActiveInHierarchy()) continue;
        const Matrix4 toWorld = renderer->Owner().LocalToWorld();
        for (const auto& vertex : renderer->mesh->vertices) {
            const Vector3 at = toWorld.TransformPoint(vertex.position);
            middle += at;
            ++points;
            if (Dot(at, way) > farthest) {
                farthest = Dot(at, way);
                tip = at;
            }
        }
    }
    if (points == 0 || way.Length() < 0.01f) return {};
    middle = middle / static_cast<float>(points);
    const Vector3 from = camera->WorldToScreenPoint(middle);
    const Vector3 to = camera->WorldToScreenPoint(tip);
    if (from.z <= 0 || to.z <= 0) return {};
    const Vector2 shown{to.x - from.x, to.y - from.y};
    const Vector3 heading = camera->Owner().Forward().Flat().Normalized();
    const Vector3 right = Cross(Vector3::UP, heading);
    const Vector2 drawn{Dot(way, right), Dot(way, heading)};
    return {Angle(shown, drawn), shown.Length()};
}
std::string GuideOff() { return FloatText(ReadGuide().off, 0); }
ZY_SCRIPT_KEY("guideoff", GuideOff);
std::string GuideTip() { return FloatText(ReadGuide().pixels, 0); }
ZY_SCRIPT_KEY("guidetip", GuideTip);

}  // namespace
}  // namespace zy
