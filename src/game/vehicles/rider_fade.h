// Fades a soldier who would block the view, from a gun seat or from his own camera, and brings him back as he was.
// What he holds fades with him: a solid gun over a see-through body would float by itself.
#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"

namespace zy {

class Material;
class Player;
class Renderer;
class Shader;

class RiderFade {
public:
    enum class Extent { UpperBody, WholeBody };

    // `edge` is how much of his strength he keeps where his plates are seen side on, along his outline (0 to 1);
    // what of his body comes within `nearFade` of the lens fades further, gone at a third of it (0: no such fade);
    // `rim` is how strongly a thin inked line runs along the outer edge of his shape as the picture draws it (0: none).
    void Hide(Player& player, Extent extent, float alpha, float edge = 0, float nearFade = 0, float rim = 0);
    // Does nothing unless somebody is hidden.
    void Show();
    // Leaves his body to whatever now owns its shaders, and brings back only the gun.
    void LetGo();
    bool IsHiding() const { return static_cast<bool>(mPlayer); }

private:
    // A paint of the weapon's model as it was before the fade.
    struct GunPaint {
        std::shared_ptr<Material> material;
        std::shared_ptr<Shader> shader;
        float alpha;
        float nearFade;
    };

    // A flash or glow at a muzzle, and its strength before the fade.
    struct GlowPaint {
        std::shared_ptr<Material> material;
        float alpha;
    };

    void FadeGun(const Player& player, float alpha);
    void FadeGlows(const Player& player, float alpha);
    void RestoreGun();
    void RestoreGlows();

    Ref<Player> mPlayer;
    std::vector<Ref<Renderer>> mRenderers;
    std::shared_ptr<Shader> oldShader;
    std::vector<Ref<Renderer>> mGunRenderers;
    std::vector<GunPaint> mGunPaints;
    std::vector<Ref<Renderer>> mGlowRenderers;
    std::vector<GlowPaint> mGlowPaints;
};

}  // namespace zy
