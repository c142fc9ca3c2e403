// A beam, tracer or bolt of lightning between two points of its object's space, always turned to the camera.
// Its width follows the object's x scale, so a beam can be stretched along z.
#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/render/stock_sprite.h"

namespace zy {

class LineRenderer : public GeneratedRenderer {
public:
    void SetWorldEnds(Vector3 start, Vector3 end);

    Bounds WorldBounds() override;
    void Generate(Mesh& batch, const View& view) const override;
    void Describe(Fields& f) override;
    void OnEnable() override;

    Vector3 from;
    Vector3 to = Vector3::FORWARD;
    Vector2 width{0.1f, 0.1f};
    Color color = Color::WHITE;
    std::optional<Color> color2;
    StockSprite sprite{"beam"};
    // Above 0, it fades in that many seconds each time it is switched on.
    float life = 0;
    float jitter = 0;

protected:
    bool IsEmpty() const override { return Strength() <= 0; }

private:
    float Strength() const;

    float mEnableTime = 0;
};

}  // namespace zy
