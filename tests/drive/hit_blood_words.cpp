// Whether the blood that marks a hit on an enemy is seen: it bursts where the shot is counted, about the body's middle,
// and a big body drawn over that place hides it.
#include <fmt/core.h>

#include <optional>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/body_faces.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "game/enemies/enemy.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/player/local_player.h"

namespace zy {
namespace {

bool IsHitBlood(const Renderer& renderer) {
    const Object* effect = &renderer.Owner();
    while (effect->Parent() && effect->Parent()->Parent()) effect = effect->Parent().Get();
    return effect->Name().starts_with("HitBlood");
}

// The faces of the living enemies' bodies, as their bones place them now.
std::vector<Face> LivingFaces(GameWorld& world) {
    std::vector<Face> faces;
    for (const Ref<Enemy>& enemy : world.GetEnemies()) {
        if (!enemy || !enemy->GetObject() || !enemy->GetObject()->ActiveInHierarchy() || !enemy->InPlayingState())
            continue;
        for (const Ref<SkinnedMeshRenderer>& skin :
             enemy->GetObject()->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            if (skin->Enabled() && skin->mesh && !skin->Bones().empty())
                AddFaces(*skin, faces, [](const Material*) { return true; });
        }
    }
    return faces;
}

struct Seen {
    int drawn = 0;   // its particles' faces drawn now
    int hidden = 0;  // of those, the ones a living enemy's body lies over, as the lens sees them
};

Seen HitBloodNow() {
    Seen seen;
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    if (!world || !camera) return seen;
    const View view(*camera);
    const Vector3 lens = camera->Owner().Position();
    std::optional<FaceSet> faces;
    Mesh batch;
    for (Renderer* renderer : Renderer::Running()) {
        const auto* emitter = dynamic_cast<const ParticleEmitter*>(renderer);
        if (!emitter || emitter->ParticleCount() == 0 || !IsHitBlood(*renderer)) continue;
        batch.vertices.clear();
        batch.indices.clear();
        emitter->Generate(batch, view);
        if (!faces && !batch.indices.empty()) faces.emplace(LivingFaces(*world));
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const Vector3 middle = (batch.vertices[batch.indices[i]].position +
                                    batch.vertices[batch.indices[i + 1]].position +
                                    batch.vertices[batch.indices[i + 2]].position) / 3;
            const Vector3 along = (middle - lens).Normalized();
            ++seen.drawn;
            seen.hidden += faces->Nearest(*camera, lens, along, Dot(along, view.forward)).t < Distance(lens, middle);
        }
    }
    return seen;
}

Seen gRun;

void WatchTheHitBlood() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!soldier || !soldier->InPlayingState() || soldier->InCutscene) return;
    const Seen now = HitBloodNow();
    gRun.drawn += now.drawn;
    gRun.hidden += now.hidden;
}
ZY_SCRIPT_STEP_HOOK(WatchTheHitBlood);

// Of the run's frames in play, the faces of the hit-blood particles drawn, and how many of them lay behind a living
// enemy's body as the lens saw them, as `drawn N hidden H`; `hitbloodhidden` is that share of them hidden, and
// `hitblood` the same as `hitbloods` for now.
std::string HitBloods() { return fmt::format("drawn {} hidden {}", gRun.drawn, gRun.hidden); }
ZY_SCRIPT_KEY("hitbloods", HitBloods);

std::string HitBloodHidden() { return FloatText(gRun.drawn ? static_cast<float>(gRun.hidden) / gRun.drawn : 0, 2); }
ZY_SCRIPT_KEY("hitbloodhidden", HitBloodHidden);

std::string HitBlood() {
    const Seen now = HitBloodNow();
    return fmt::format("drawn {} hidden {}", now.drawn, now.hidden);
}
ZY_SCRIPT_KEY("hitblood", HitBlood);

}  // namespace
}  // namespace zy
