// A fading ribbon behind a moving object, or the sheet that a blade sweeps. The method "Start" restarts it.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/stock_sprite.h"

namespace zy {

class TrailRenderer : public GeneratedRenderer {
public:
    static constexpr int UPDATE_ORDER = 1000;

    void Restart() { mSamples.clear(); }

    Bounds WorldBounds() override;
    void Generate(Mesh& batch, const View& view) const override;
    void Describe(Fields& f) override;
    void OnEnable() override;
    void LateUpdate() override;

    // Off lets it fade; on again starts a new trail.
    bool emit = true;
    float time = 0.3f;
    float width = 0.2f;
    Color color = Color::WHITE;
    std::optional<Color> color2;
    StockSprite sprite{"beam"};
    Vector3 offset;
    std::optional<Vector3> blade;

protected:
    bool IsEmpty() const override { return mSamples.size() < 2; }

private:
    struct Sample {
        Vector3 root;
        Vector3 tip;
        float time;
    };

    std::vector<Sample> mSamples;  // the oldest first
    bool mWasEmitting = false;
};

}  // namespace zy
