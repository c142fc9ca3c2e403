/*
 * Names the effects' settings for Fields and keeps the list of enabled Highlightables. The effects
 * here hold only settings and do no drawing. A Highlightable is outlined, an occluder or neither,
 * and the last call decides which.
 */
#include "engine/render/image_effects.h"

#include "engine/core/fields.h"

namespace zy {
namespace {

// In the order of enabling. Running hands out this very vector, so none may be enabled or disabled
// while a caller loops over it.
std::vector<Highlightable*>& RunningHighlightables() {
    static auto& running = *new std::vector<Highlightable*>;  // outlives the scene at exit
    return running;
}

}  // namespace

ZY_COMPONENT(GlowEffect);
ZY_COMPONENT(Bloom);
ZY_COMPONENT(ColorCorrectionCurves);
ZY_COMPONENT(Highlightable);

void GlowEffect::Describe(Fields& f) {
    f("glowIntensity", settings.glowIntensity);
    f("blurIterations", settings.blurIterations);
    f("blurSpread", settings.blurSpread);
    f("glowTint", settings.glowTint);
}

void Bloom::Describe(Fields& f) {
    f("intensity", settings.intensity);
    f("threshold", settings.threshold);
    f("blurIterations", settings.blurIterations);
    f("blurSize", settings.blurSize);
}

void ColorCorrectionCurves::Describe(Fields& f) {
    f("saturation", settings.saturation);
    f("red", settings.red);
    f("green", settings.green);
    f("blue", settings.blue);
}

// Clears the occluder state, which is how Off can end both states by highlighting with a clear
// colour.
void Highlightable::Highlight(Color outline) {
    mOutline = outline;
    mOccluder = false;
}

void Highlightable::Occlude() {
    mOutline = Color::CLEAR;
    mOccluder = true;
}

void Highlightable::Off() { Highlight(Color::CLEAR); }

const std::vector<Highlightable*>& Highlightable::Running() { return RunningHighlightables(); }

void Highlightable::OnEnable() { RunningHighlightables().push_back(this); }

void Highlightable::OnDisable() { std::erase(RunningHighlightables(), this); }

}  // namespace zy
