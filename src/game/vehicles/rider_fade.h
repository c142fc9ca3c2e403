// Fades a soldier who would block the view, from a gun seat or from his own camera, and brings him back as he was.
#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"

namespace zy {

class Player;
class Renderer;
class Shader;

class RiderFade {
public:
    enum class Extent { UpperBody, WholeBody };

    void Hide(Player& player, Extent extent, float alpha);
    // Does nothing unless somebody is hidden.
    void Show();
    bool IsHiding() const { return static_cast<bool>(mPlayer); }

private:
    Ref<Player> mPlayer;
    std::vector<Ref<Renderer>> mRenderers;
    std::shared_ptr<Shader> oldShader;
};

}  // namespace zy
