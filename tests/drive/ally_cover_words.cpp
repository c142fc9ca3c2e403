// What the soldier's allies and the ones he guards draw over the picture from between the lens and him.
#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "drive/body_faces.h"
#include "drive/lens_nearness.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "game/enemies/allies/robot.h"
#include "game/frame/game_app.h"
#include "game/frame/game_world.h"
#include "game/missions/protected_item.h"
#include "game/player/local_player.h"
#include "game/vehicles/vehicle.h"

namespace zy {
namespace {

constexpr int COLUMNS = 32, ROWS = 18;
constexpr float STRONG = 0.5f;  // drawn at least this strongly, a part hides what lies behind it

// Its own value, as the shader is given it, else the shader's default, else `otherwise`: the soldier's fade sets a
// floor that his shader's defaults do not name.
float GivenValue(const Material& paint, const char* name, float otherwise) {
    const ShaderValue* value = paint.Find(name);
    return value ? value->vector.x : otherwise;
}

// How strongly the paint draws a face at that depth; a paint that names no near floor fades out whole near the lens.
float StrengthAt(const Material& paint, const View& view, float depth) {
    if (paint.GetShader()->blend == BlendMode::Opaque) return 1;
    return GivenValue(paint, "_Alpha", 1) * GivenValue(paint, "_AlphaAfterDead", 1) *
           std::max(GivenValue(paint, "_NearFloor", 0), LensNearness(paint, view, depth));
}

// Its faces as they are drawn now: its body as its bones place it, and what it holds; a glow hides nothing.
std::vector<Face> Faces(const Object& body) {
    std::vector<Face> faces;
    for (const Ref<MeshRenderer>& renderer : body.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->Enabled() || !renderer->mesh) continue;
        AddFaces(*renderer, faces,
                 [](const Material* paint) { return paint && paint->GetShader()->blend != BlendMode::Additive; });
    }
    return faces;
}

struct Cover {
    float met = 0, strong = 0, before = 0;  // shares of the picture
    float ink = 0;                          // the strengths it is drawn at there, summed, as a share of the picture
    float close = 0;                        // the share met within CLOSE of the lens, however strongly drawn
};

// Nearer the lens than this, a body is seen from right against it, or from inside: its faces pass by the lens and lie
// across the picture as planes and outlines.
constexpr float CLOSE = 0.6f;

// Of a grid of rays through the picture, the share that meet the body first in a face turned to the lens, the share
// that meet it so where it is drawn at half strength or more, and of those the share nearer the lens than his middle.
Cover Measure(const Object& body, const Camera& camera, const Vector3& middle) {
    const View view(camera);
    const Vector3 lens = camera.Owner().Position();
    const float focus = view.Depth(middle);
    const FaceSet faces(Faces(body));
    float met = 0, strong = 0, before = 0, ink = 0, close = 0;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const Vector3 along =
                camera.ViewportPointToRay({(column + 0.5f) / COLUMNS, (row + 0.5f) / ROWS, 0}).direction.Normalized();
            const float ahead = Dot(along, view.forward);
            const FaceMet first = faces.Nearest(camera, lens, along, ahead);
            if (!first.paint) continue;
            ++met;
            const float depth = first.t * ahead;
            const float strength = StrengthAt(*first.paint, view, depth);
            const bool hides = strength >= STRONG;
            ink += strength;
            strong += hides;
            before += hides && depth < focus;
            close += depth < CLOSE;
        }
    }
    constexpr float RAYS = COLUMNS * ROWS;
    return {met / RAYS, strong / RAYS, before / RAYS, ink / RAYS, close / RAYS};
}

// The allies and the things he guards that stand in the battle now: a crawler he escorts among them.
std::vector<Ref<GameUnit>> Shown(const GameWorld& world) {
    std::vector<Ref<GameUnit>> shown;
    const auto add = [&](const Ref<GameUnit>& unit) {
        if (unit && unit->GetObject() && unit->GetObject()->ActiveInHierarchy()) shown.push_back(unit);
    };
    for (const Ref<Robot>& ally : world.GetRobotList()) add(ally);
    for (const Ref<ProtectedItem>& item : world.GetProtectedItemList()) add(item);
    return shown;
}

// Each ally and guarded unit in the battle as NAME@X,Z gap G cover C strong S before B: the metres from the lens to its
// middle, the share of the picture its body covers, the share it covers drawn at half strength or more, and of that the
// share nearer the lens than the soldier's middle (`none` without one).
std::string AllyCover() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!world || !camera || !soldier) return "none";
    std::vector<std::string> all;
    const Vector3 lens = camera->Owner().Position();
    for (const Ref<GameUnit>& ally : Shown(*world)) {
        const Cover cover = Measure(*ally->GetObject(), *camera, soldier->GetPosition() + Vector3::UP);
        const Vector3 at = ally->GetPosition();
        all.push_back(fmt::format("{}@{:.1f},{:.1f} gap {:.2f} cover {:.2f} strong {:.2f} before {:.2f}",
                                  ally->GetObject()->Name(), at.x, at.z, Distance(lens, at + Vector3::UP), cover.met,
                                  cover.strong, cover.before));
    }
    return all.empty() ? "none" : Join(all, " | ");
}
ZY_SCRIPT_KEY("allycover", AllyCover);

// The most of the picture that one of them covers drawn at half strength or more (0 without one).
std::string AllyHides() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!world || !camera || !soldier) return "0";
    float most = 0;
    for (const Ref<GameUnit>& ally : Shown(*world))
        most = std::max(most, Measure(*ally->GetObject(), *camera, soldier->GetPosition() + Vector3::UP).strong);
    return FloatText(most, 2);
}
ZY_SCRIPT_KEY("allyhides", AllyHides);

// The same for the soldier himself, as `cover C strong S mean M close N`: the share of the picture his body and gun
// cover, the share they cover drawn at half strength or more, how strongly, on the mean, they are drawn over what they
// cover (his outline's edge aside), and the share where they are met within 0.6 m of the lens, as with the lens in his
// pack or helmet: `none` without him.
std::string SoldierCover() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!world || !camera || !soldier || !soldier->GetObject()) return "none";
    const Cover cover = Measure(*soldier->GetObject(), *camera, soldier->GetPosition() + Vector3::UP);
    return fmt::format("cover {:.2f} strong {:.2f} mean {:.2f} close {:.2f}", cover.met, cover.strong,
                       cover.met > 0 ? cover.ink / cover.met : 0.0f, cover.close);
}
ZY_SCRIPT_KEY("soldiercover", SoldierCover);

// What the vehicle or turret he sits in covers of the picture drawn at half strength or more (nothing on foot).
Cover SeatCover() {
    const Ref<GameWorld> world = GameApp::GetInstance().GetGameWorld();
    const Ref<Camera> camera = Camera::Main();
    const Ref<LocalPlayer> soldier = world ? world->GetLocalPlayer() : nullptr;
    if (!world || !camera || !soldier || !soldier->mVehicle || !soldier->mVehicle->GetObject()) return {};
    return Measure(*soldier->mVehicle->GetObject(), *camera, soldier->GetPosition() + Vector3::UP);
}

// The share of the picture that the vehicle or turret he sits in covers drawn at half strength or more (0 on foot).
std::string SeatHides() { return FloatText(SeatCover().strong, 2); }
ZY_SCRIPT_KEY("seathides", SeatHides);

// The same share, of what of it stands nearer the lens than his middle: its tail, as the lens swings beside it.
std::string SeatBefore() { return FloatText(SeatCover().before, 2); }
ZY_SCRIPT_KEY("seatbefore", SeatBefore);

}  // namespace
}  // namespace zy
