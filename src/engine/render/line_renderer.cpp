/*
 * Draws a line as a ribbon of rungs across the path between two points, each turned to the eye.
 * The ends are kept in the object's space and taken to the world whenever bounds or rungs are
 * made. Strength fades the ribbon from the moment of enabling, and jitter bends its inner rungs.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/noise.h"
#include "engine/render/ribbon.h"

namespace zy {
namespace {

constexpr int JAGGED_SEGMENTS = 14;
constexpr float FLICKERS_PER_SECOND = 20;

}  // namespace

ZY_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields& f) {
    GeneratedRenderer::Describe(f);
    f("from", from)("to", to)("width", width)("color", color)("color2", color2)("sprite", sprite);
    f("life", life)("jitter", jitter);
}

void LineRenderer::OnEnable() {
    GeneratedRenderer::OnEnable();
    mEnableTime = Time::Now();
}

// Stored in the object's space, so the line follows the object if it moves afterwards.
void LineRenderer::SetWorldEnds(Vector3 start, Vector3 end) {
    from = Owner().InverseTransformPoint(start);
    to = Owner().InverseTransformPoint(end);
}

// Fades slowly at first: with a life of 2, one second leaves 1 - 0.25 = 0.75. It drops below 0
// after that life, which IsEmpty counts as empty.
float LineRenderer::Strength() const { return life > 0 ? 1 - Square((Time::Now() - mEnableTime) / life) : 1; }

Bounds LineRenderer::WorldBounds() {
    const Vector3 girth =
        Vector3::ONE * ((std::max(width.x, width.y) + jitter * 2) * std::fabs(Owner().WorldScale().x));
    Bounds bounds = Bounds::FromCenter(Owner().TransformPoint(from), girth);
    bounds.Include(Bounds::FromCenter(Owner().TransformPoint(to), girth));
    return bounds;
}

void LineRenderer::Generate(Mesh& batch, const View& view) const {
    const Vector3 start = Owner().TransformPoint(from);
    const Vector3 end = Owner().TransformPoint(to);
    const Vector3 heading = (end - start).Normalized();
    const float scale = Owner().WorldScale().x;
    const int segments = jitter > 0 ? JAGGED_SEGMENTS : 1;
    // The seed changes 20 times a second, so a bolt keeps its shape between changes. Jitter and
    // start make lines differ.
    noise::Sequence flicker(ToInt(Time::Now() * FLICKERS_PER_SECOND) + ToInt(jitter * 7919) + ToInt(start.x) * 31u);
    Ribbon ribbon(batch, sprite);
    for (int i = 0; i <= segments; ++i) {
        const float along = static_cast<float>(i) / segments;
        Vector3 centre = Lerp(start, end, along);
        // Square to both the line and the view, so the ribbon shows its flat side.
        const Vector3 side = Cross(view.ToEye(centre), heading).Normalized() * scale;
        // The ends stay in place. A shift is capped at one segment's length, so short bolts do not
        // fold: over a distance of 7, a jitter of 2 becomes 0.5.
        if (i > 0 && i < segments)
            centre += side * (flicker.Signed() * std::min(jitter, Distance(start, end) / JAGGED_SEGMENTS));
        Color tint = Lerp(color, color2.value_or(color), along);
        tint.a *= Strength();
        const Vector3 half = side * (Lerp(width.x, width.y, along) / 2);
        ribbon.AddRung(centre - half, centre + half, along, tint);
    }
}

}  // namespace zy
