// How much a glow behind a unit washes it out in the picture.
#include <algorithm>
#include <string>

#include "base/text.h"
#include "drive/script.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/renderer.h"
#include "engine/core/scene.h"
#include "game/missions/protected_item_hp_script.h"

namespace zy {
namespace {

// A pixel this bright and this grey is glare: neither the units' paints nor their outlines come out so.
constexpr int WHITE = 230;
constexpr int GREY = 30;  // the most its channels may differ by

bool WashedOut(const uint8_t* pixel) {
    const int low = std::min({pixel[0], pixel[1], pixel[2]}), high = std::max({pixel[0], pixel[1], pixel[2]});
    return low >= WHITE && high - low <= GREY;
}

// The box on the screen, in pixels, round the drawn parts of one unit; empty when none lies before the lens.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};

bool Under(const Object& object, const Object& root) {
    for (const Object* at = &object; at; at = at->Parent().Get())
        if (at == &root) return true;
    return false;
}

// Its solid body: its bar, its beacon and its glows aside.
bool Solid(const MeshRenderer& part) {
    const auto& paints = part.SharedMaterials();
    return !paints.empty() && std::none_of(paints.begin(), paints.end(), [](const auto& paint) {
        return !paint || paint->GetShader()->blend == BlendMode::Additive;
    });
}

Box Drawn(const Object& body, const Object& bar, const Camera& camera, const Image& picture) {
    float left = 1, right = 0, low = 1, high = 0;
    for (const Ref<MeshRenderer>& part : body.GetComponentsInChildren<MeshRenderer>()) {
        if (!part->Enabled() || !part->mesh || !Solid(*part) || Under(part->Owner(), bar)) continue;
        const Bounds bounds = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                                corner & 4 ? bounds.max.z : bounds.min.z};
            const Vector3 seen = camera.WorldToViewportPoint(point);
            if (seen.z <= 0) continue;
            left = std::min(left, seen.x), right = std::max(right, seen.x);
            low = std::min(low, seen.y), high = std::max(high, seen.y);
        }
    }
    const auto across = [&](float share) { return std::clamp(static_cast<int>(share * picture.width), 0, picture.width); };
    const auto down = [&](float share) {
        return std::clamp(static_cast<int>((1 - share) * picture.height), 0, picture.height);
    };
    return {across(left), down(high), across(right), down(low)};
}

// Of the units with a hit-point bar shown over them (what he guards, what he has to destroy), the most that one of them
// is washed out: the share of the pixels in the box round its drawn body that glare has turned white (0 without one).
// A bright glow behind a unit spreads over it, and it is lost in the glow but for its bar.
std::string UnitGlare() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return "0";
    const Image picture = Display::Capture();
    float most = 0;
    for (const Ref<ProtectedItemHpScript>& bar : Scene::FindComponents<ProtectedItemHpScript>()) {
        const Ref<Object> unit = bar->Owner().Parent();
        if (!unit || !bar->ScreenRect()) continue;
        const Box box = Drawn(*unit, bar->Owner(), *camera, picture);
        if (box.Empty()) continue;
        int white = 0;
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) white += WashedOut(picture.At(x, y));
        }
        most = std::max(most, static_cast<float>(white) / ((box.right - box.left) * (box.bottom - box.top)));
    }
    return FloatText(most, 3);
}
ZY_SCRIPT_KEY("unitglare", UnitGlare);

}  // namespace
}  // namespace zy
