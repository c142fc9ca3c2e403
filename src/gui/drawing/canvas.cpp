// Before each frame is drawn, every outermost panel is painted into a renderer on its own object.
#include "engine/core/object.h"
#include "engine/render/display.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "gui/drawing/atlas.h"
#include "gui/drawing/painter.h"
#include "gui/panel.h"

namespace zy::gui {
namespace {

constexpr const char* SHADER = "Widget";
// A page lies under the effects that play on it, and a panel in the world among them.
constexpr int PAGE_QUEUE = RenderQueue::TRANSPARENT + 1;
constexpr int WORLD_QUEUE = 3000;
constexpr float WORLD_PIXEL_SCALE = 2;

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
    }

    void Paint(const Panel& panel) {
        const auto* root = dynamic_cast<const Root*>(&panel);
        const Layers layers(panel);
        Painter painter(*mesh, root ? Root::PixelScale() : WORLD_PIXEL_SCALE);
        for (const Layers::Item& item : layers.Items()) painter.Paint(item);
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

void PaintFrame() {
    PaintPanels();
    if (!Atlas::Get().IsFull()) return;
    Atlas::Get().Empty();
    PaintPanels();
}

[[maybe_unused]] const bool hooked = (Display::AddBeforeDraw(PaintFrame), true);

}  // namespace
}  // namespace zy::gui
