#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace zy {

class Material;
class Renderer;

// The renderers under an object and their paints, drawn together at one strength: 0 turns them off, 1 draws each
// paint at its own alpha. For a mark that comes and goes (a ring's lit line, a glow round what he guards).
class FadingPaints {
public:
    // Takes the renderers under `owner`, inactive ones too, and each paint's own alpha, and turns them off.
    void Gather(Object& owner);
    void DrawWithStrength(float strength);
    // How strongly they are drawn now, from 0 (out) to 1; below 0 before the first draw.
    float Strength() const { return mStrength; }

private:
    float mStrength = -1;
    std::vector<Ref<Renderer>> mRenderers;
    std::vector<std::shared_ptr<Material>> mPaints;
    std::vector<float> mPaintAlphas;  // their own, at full strength
};

}  // namespace zy
