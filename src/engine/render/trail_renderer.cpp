/*
 * Records where its owner has been, in world space, and draws the record as a ribbon that fades
 * with age. LateUpdate drops old samples and adds new ones, and Generate turns each remaining
 * sample into one rung, either facing the eye or spanning a blade from root to tip.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/ribbon.h"

namespace zy {

ZY_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& f) {
    GeneratedRenderer::Describe(f);
    f("emit", emit)("time", time)("width", width)("color", color)("color2", color2)("sprite", sprite);
    f("offset", offset)("blade", blade);
    f.Method("Start", [this] { Restart(); });
}

void TrailRenderer::OnEnable() {
    GeneratedRenderer::OnEnable();
    // Otherwise a trail enabled again elsewhere could be joined to its old place.
    Restart();
}

void TrailRenderer::LateUpdate() {
    if (emit && !mWasEmitting) Restart();
    mWasEmitting = emit;
    // Runs even when emit is off, which is how a trail that has stopped fades away.
    std::erase_if(mSamples, [this](const Sample& sample) { return Time::Now() - sample.time > time; });
    if (!emit || Time::Delta() <= 0) return;
    const Sample now{Owner().TransformPoint(offset), Owner().TransformPoint(blade.value_or(offset)), Time::Now()};
    // An owner at rest adds nothing, so its trail runs out.
    if (mSamples.empty() || mSamples.back().tip != now.tip) mSamples.push_back(now);
}

Bounds TrailRenderer::WorldBounds() {
    const Vector3 girth = Vector3::ONE * (width * std::fabs(Owner().WorldScale().x));
    Bounds bounds = Bounds::FromCenter(Owner().Position(), girth);
    for (const Sample& sample : mSamples) {
        bounds.Include(sample.root);
        bounds.Include(Bounds::FromCenter(sample.tip, girth));
    }
    return bounds;
}

void TrailRenderer::Generate(Mesh& batch, const View& view) const {
    // A blade's sheet is brightest at the tip, which is the middle of the sprite.
    constexpr float BLADE_EDGE = 0.6f;
    const float half = width * Owner().WorldScale().x / 2;
    Ribbon ribbon(batch, sprite);
    for (int i = 0; i < Count(mSamples); ++i) {
        const Sample& sample = mSamples[i];
        const float age = Clamp01((Time::Now() - sample.time) / time);
        Color tint = Lerp(color, color2.value_or(color), age);
        // The oldest rung is fully transparent, so the tail has no hard end.
        tint.a *= i == 0 ? 0 : 1 - age;
        if (blade) {
            ribbon.AddRung(sample.root, sample.tip, 1 - age, tint, BLADE_EDGE);
            continue;
        }
        // The direction runs between both neighbours, or to the one neighbour at either end.
        // Halfway through its life a rung has 1 - 0.6 * 0.5 = 0.7 of its width.
        const Vector3 heading = mSamples[std::min(i + 1, Count(mSamples) - 1)].root - mSamples[std::max(i - 1, 0)].root;
        const Vector3 side =
            Cross(view.ToEye(sample.root), heading.Normalized()).Normalized() * (half * (1 - 0.6f * age));
        ribbon.AddRung(sample.root - side, sample.root + side, 1 - age, tint);
    }
}

}  // namespace zy
