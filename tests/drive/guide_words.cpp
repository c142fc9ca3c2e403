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

}  // namespace
}  // namespace zy
