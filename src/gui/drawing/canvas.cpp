// Before each frame is drawn, every outermost panel is painted into a renderer on its own object, and the topmost page
// that hides all of the picture is found.
#include <array>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "gui/drawing/atlas.h"
#include "gui/drawing/painter.h"
#include "gui/drawing/sprite_library.h"
#include "gui/panel.h"
#include "gui/sprite.h"

namespace zy::gui {
namespace {

constexpr const char* SHADER = "Widget";
// A page lies under the effects that play on it, and a panel in the world among them.
constexpr int PAGE_QUEUE = RenderQueue::TRANSPARENT + 1;
constexpr int WORLD_QUEUE = 3000;
constexpr float WORLD_PIXEL_SCALE = 2;

// Whether a point lies inside a convex quadrangle, or on its edge, whichever way round its corners go.
bool InsideQuad(const std::array<Vector2, 4>& quad, Vector2 point) {
    int left = 0, right = 0;
    for (size_t i = 0; i < quad.size(); i++) {
        const Vector2 edge = quad[(i + 1) % quad.size()] - quad[i];
        const Vector2 to = point - quad[i];
        const float turn = edge.x * to.y - edge.y * to.x;
        left += turn > 0;
        right += turn < 0;
    }
    return left == 0 || right == 0;
}

// Whether the item lays a solid sprite over the whole of the picture that the root's camera takes: its widget and the
// panels above it at full strength, unclipped, unfilled, and every pixel of its picture solid.
bool HidesAllBelow(const Layers::Item& item, const Root& root, const Camera& camera) {
    const auto* sprite = dynamic_cast<const Sprite*>(item.widget);
    if (!sprite || item.clip || sprite->additive || sprite->fit || sprite->FillAmount() < 1) return false;
    if (item.alpha * sprite->Alpha() < 1) return false;
    const SpriteSource* source = SpriteLibrary::Find(sprite->SpriteName());
    if (!source) return false;

    // The picture in the page's own units, from the root's middle, where the camera stands.
    const float unit = root.Owner().WorldScale().y;
    if (unit <= 0) return false;
    const float halfHeight = camera.orthographicSize / unit;
    const float halfWidth = halfHeight * camera.Aspect();
    const Rect rect = sprite->LocalRect();
    std::array<Vector2, 4> quad;
    const std::array<Vector2, 4> corners{
        Vector2{rect.x, rect.y}, {rect.x, rect.Top()}, {rect.Right(), rect.Top()}, {rect.Right(), rect.y}};
    for (size_t i = 0; i < corners.size(); i++) {
        const Vector3 onPage = item.toPage.TransformPoint(ToVector3(corners[i]));
        if (onPage.z * unit <= camera.nearClipPlane || onPage.z * unit >= camera.farClipPlane) return false;
        quad[i] = onPage.XY();
    }
    for (const Vector2 corner : {Vector2{-halfWidth, -halfHeight},
                                 {-halfWidth, halfHeight},
                                 {halfWidth, halfHeight},
                                 {halfWidth, -halfHeight}}) {
        if (!InsideQuad(quad, corner)) return false;
    }
    const Atlas::Region& region =
        Atlas::Get().Of(*source, Painter::ScaleOf(*source, rect, item.toPage, Root::PixelScale()));
    return region.texture && region.opaque && !region.hollow;
}

class Canvas : public MeshRenderer {
public:
    // A copy of its object starts with a blank one.
    void Describe(Fields&) override {}
    void OnCreate() override {
        mesh = std::make_shared<Mesh>();
        Hide();
    }

    void Hide() {
        mesh->Clear();
        mesh->Changed();
        mHidesAll = false;
    }

    // Whether, as it was last painted, its root's page hides all of the picture.
    bool HidesAll() const { return mHidesAll; }

    void Paint(const Panel& panel) {
        const auto* root = dynamic_cast<const Root*>(&panel);
        const Ref<Camera> camera = root ? root->GetCamera() : nullptr;
        const Layers layers(panel);
        Painter painter(*mesh, root ? Root::PixelScale() : WORLD_PIXEL_SCALE);
        mHidesAll = false;
        for (const Layers::Item& item : layers.Items()) {
            painter.Paint(item);
            // Once it is painted, so that this asks the atlas for nothing new.
            mHidesAll = mHidesAll || (camera && HidesAllBelow(item, *root, *camera));
        }
        const std::vector<std::shared_ptr<Texture>> textures = painter.Finish();

        // Rising queues keep the parts in order.
        mMaterials.resize(textures.size());
        for (int i = 0; i < Count(textures); i++) {
            if (!mMaterials[i]) mMaterials[i] = std::make_shared<Material>(SHADER);
            mMaterials[i]->SetMainTexture(textures[i]);
            mMaterials[i]->SetRenderQueue((root ? PAGE_QUEUE : WORLD_QUEUE) + i);
        }
        SetMaterials(mMaterials);
        onlyCamera = root ? root->GetCamera() : nullptr;
    }

private:
    Materials mMaterials;
    bool mHidesAll = false;
};

void PaintPanels() {
    static std::vector<Ref<Canvas>> painted;
    for (const Ref<Canvas>& canvas : std::exchange(painted, {})) {
        if (canvas) canvas->Hide();
    }
    for (const Ref<Panel>& panel : Panel::Outermost()) {
        if (const Ref<Root> root = panel.As<Root>(); root && !root->IsShown()) continue;
        painted.emplace_back(panel->Owner().GetOrAddComponent<Canvas>())->Paint(*panel);
    }
}

// The topmost page that hides all of the picture leaves out every camera under it. The pages under it are still
// painted, each into its place in the atlas, so that what is shown is made just as it would be with them drawn.
void FindWhatHidesAll() {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    bool found = false;
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        if (!*camera) continue;
        (*camera)->coversScreen = false;
        if (found || (*camera)->targetTexture) continue;
        const Ref<Root> root = (*camera)->Owner().GetComponent<Root>();
        const Ref<Canvas> canvas = root ? root->Owner().GetComponent<Canvas>() : nullptr;
        found = canvas && root->IsShown() && root->GetCamera() == *camera && canvas->HidesAll();
        (*camera)->coversScreen = found;
    }
}

void PaintFrame() {
    PaintPanels();
    if (Atlas::Get().IsFull()) {
        Atlas::Get().Empty();
        PaintPanels();
    }
    FindWhatHidesAll();
}

[[maybe_unused]] const bool hooked = (Display::AddBeforeDraw(PaintFrame), true);

}  // namespace
}  // namespace zy::gui
