#include "engine/render/particle_emitter.h"

#include <array>
#include <span>

#include "engine/core/fields.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/stock_images.h"

namespace zy {
namespace {

constexpr int MAX_PARTICLES = 400;
// A billboard is drawn this share of its size nearer, so that floors and walls do not slice it.
constexpr float LIFT = 0.35f;
// A lifted one comes no nearer the lens than this share of the way from it to its place.
constexpr float MOST_LIFTED = 0.5f;
// A billboard this many pixels across or more is drawn from the sprite's own texels, not from a smaller copy whose
// smoothing spreads further. Cut down to the outline of what shows of them, it looks the same and leaves out the
// corners, which are clear and would be blended over much of the screen for nothing.
constexpr float OUTLINED_PIXELS = stock_images::SPRITE_SIZE * 1.5f;
// Each particle leaves this much further round than the last, so that a few of them still fill the circle.
constexpr float GOLDEN_ANGLE = 137.5f;
// One that stands this much nearer the lens than what the camera follows is gone, as a body in the camera's way fades,
// and it is whole again from a quarter of that.
constexpr float FOCUS_FADE = 1.2f;
// Its size for each metre from the lens: from the first it counts as large, from the second it gives way wholly. A
// spark or a mote of an aura about the soldier stays as it is.
constexpr float LOOMS_LARGE = 0.25f;
constexpr float LOOMS_LARGEST = 0.6f;

// One that looms large within this many metres of the lens, as the picture shows it (a narrower view shows it nearer),
// fades by its nearness as a prop does there, gone to a trace from a third of it: blood from what he kills at his hip
// while he fires lies over most of the picture, beyond him as well as before him. Sparks and chips stay as they are,
// and with the trace they tell where it burst. What an emitter carries with it, as a gun's flash or an aura, is its
// bearer's own look and stays.
constexpr float NEAR_FADE = 3.0f;
constexpr float NEAR_TRACE = 0.3f;

// A light that stands that near the lens, as the picture shows it, is drawn no taller than this share of the picture
// at a third of that nearness, and no taller than all of it at the far end: the star of a hit on a boss that stands
// before the lens, three metres off in the gun's narrow sight, lay over all the picture, and the stars of one shot
// after another added up to a white glare over the boss. Blended smoke or blood at its trace only tints the picture.
constexpr float NEAR_LIGHT_SHARE = 0.25f;

// Particles are made for a view 60 degrees high; a narrower one, as a gun's sight draws, shows them larger by this.
constexpr float MADE_FOR_HALF_HEIGHT = 0.57735f;  // tan 30

float EaseOut(float t) { return 1 - Square(1 - t); }

float Enlarged(const View& view) {
    return view.halfHeightAtOneMetre > 0 ? MADE_FOR_HALF_HEIGHT / view.halfHeightAtOneMetre : 1;
}

// A particle that faces the lens, large for how near it is, would lie over the picture and hide him or what he fights:
// from before what the camera follows, blood from shots at a body beside the lens or a burst of snow thrown into it,
// and from near the lens beyond him, a burst from what he kills close by.
float GivenWay(const View& view, float depth, float size, bool carried) {
    if (view.focus <= 0 || depth <= 0) return 1;
    const float before = SmoothStep(0, 1, InverseLerp(view.focus - FOCUS_FADE, view.focus - FOCUS_FADE / 4, depth));
    const float looms = size / depth * Enlarged(view);
    const float shown = depth / Enlarged(view);
    const float near =
        carried ? 1 : Lerp(NEAR_TRACE, 1, SmoothStep(0, 1, InverseLerp(NEAR_FADE * 0.35f, NEAR_FADE, shown)));
    return Lerp(1, std::min(before, near), SmoothStep(0, 1, InverseLerp(LOOMS_LARGE, LOOMS_LARGEST, looms)));
}

// The most that a light drawn `depth` metres before the lens may measure across, or 0 for no such bound. As the rest of
// the near fade, it holds while the camera follows someone.
float LargestNearLight(const View& view, float depth) {
    if (view.focus <= 0 || view.halfHeightAtOneMetre <= 0 || depth <= 0) return 0;
    const float shown = depth / Enlarged(view);
    if (shown >= NEAR_FADE) return 0;
    const float share = Lerp(NEAR_LIGHT_SHARE, 1, SmoothStep(0, 1, InverseLerp(NEAR_FADE * 0.35f, NEAR_FADE, shown)));
    return share * 2 * view.halfHeightAtOneMetre * depth;
}

}  // namespace

ZY_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Fields& f) {
    GeneratedRenderer::Describe(f);
    f("emit", emit)("burst", burst)("rate", rate)("duration", duration)("delay", delay);
    f("life", life)("size", size)("speed", speed)("grow", grow);
    f("color", color)("color2", color2)("fadeIn", fadeIn)("fadeOut", fadeOut)("sprite", sprite);
    f("direction", direction)("spread", spread)("flat", flat)("rndVelocity", rndVelocity);
    f("offset", offset)("radius", radius)("box", box);
    f("gravity", gravity)("drag", drag)("spin", spin)("upright", upright);
    f("stretch", stretch)("aspect", aspect)("align", align)("local", local)("lift", lift);
}

void ParticleEmitter::OnEnable() {
    GeneratedRenderer::OnEnable();
    static uint64_t seeds = 0;
    mRandom = RandomGenerator(++seeds * 0x2545f4914f6cdd1d);
    mBearing = Pick({0, 360});
    mParticles.clear();
    mWasEmitting = false;
    mClock = 0;
}

void ParticleEmitter::LateUpdate() {
    mClock += Time::Delta();
    std::erase_if(mParticles, [this](const Particle& particle) { return mClock - particle.birth >= particle.life; });
    if (emit && !mWasEmitting) {
        mStartTime = mClock + delay;
        mBurstDue = true;
        mOwed = burst > 0 ? 0 : 1;
        mLastPosition = Owner().Position();
    }
    mWasEmitting = emit;
    if (emit && mClock >= mStartTime) EmitFor(Time::Delta());
    if (emit && rate > 0) mLastPosition = Owner().Position();
}

void ParticleEmitter::EmitFor(float seconds) {
    if (std::exchange(mBurstDue, false)) {
        for (int i = 0; i < burst; ++i) Spawn(0, Vector3::ZERO);
    }
    if (rate <= 0 || (duration > 0 && mClock - mStartTime > duration)) return;
    mOwed += rate * seconds;
    // Spread over the step and over the way the object came, so that a fast rocket leaves no gaps.
    const int count = FloorToInt(mOwed);
    mOwed -= count;
    for (int i = 0; i < std::min(count, MAX_PARTICLES); ++i) {
        const float back = static_cast<float>(i) / count;
        Spawn(seconds * back, (mLastPosition - Owner().Position()) * back);
    }
}

Vector3 ParticleEmitter::PickInBox(Vector3 extents) {
    return {Pick({-extents.x, extents.x}), Pick({-extents.y, extents.y}), Pick({-extents.z, extents.z})};
}

Vector3 ParticleEmitter::PickHeading() {
    const Vector3 axis = direction.Normalized();
    mBearing = Repeat(mBearing + GOLDEN_ANGLE, 360);
    const Vector3 outwards = Quaternion::AngleAxis(mBearing + Pick({-15, 15}), axis) * Perpendicular(axis);
    if (flat) return outwards;
    const float along = Pick({std::cos(spread * DEG_TO_RAD), 1});
    return axis * along + outwards * std::sqrt(std::max(1 - along * along, 0.0f));
}

void ParticleEmitter::Spawn(float age, Vector3 lag) {
    if (Count(mParticles) >= MAX_PARTICLES) return;
    const Vector3 heading = PickHeading();
    const float pace = Pick(speed);
    // Rings, and particles that are drawn inwards, start on the rim.
    const float outwards = flat || pace < 0 ? radius : radius * std::sqrt(mRandom.Value());
    Particle particle{.origin = offset + heading * outwards + PickInBox(box / 2),
                      .velocity = heading * pace + PickInBox(rndVelocity),
                      .axis = align == ParticleAlignment::Along ? heading : direction.Normalized(),
                      .scale = 1,
                      .birth = mClock - age,
                      .life = std::max(Pick(life), Time::STEP),
                      .size = Pick(size),
                      .angle = upright ? 0 : Pick({0, 2 * PI}),
                      .spin = spin * DEG_TO_RAD * (upright ? 1 : Pick({0.5f, 1}) * Sign(Pick({-1, 1})))};
    if (!local) {
        particle.scale = std::fabs(Owner().WorldScale().x);
        particle.origin = Owner().TransformPoint(particle.origin) + lag;
        particle.velocity = Owner().TransformDirection(particle.velocity) * particle.scale;
        particle.axis = Owner().TransformDirection(particle.axis);
    }
    mParticles.push_back(particle);
}

ParticleEmitter::Moment ParticleEmitter::MomentOf(const Particle& particle) const {
    const float age = mClock - particle.birth;
    const float kept = drag > 0 ? std::exp(-drag * age) : 1;
    Moment now{.position = particle.origin + particle.velocity * (drag > 0 ? (1 - kept) / drag : age),
               .velocity = particle.velocity * kept,
               .axis = particle.axis,
               .progress = age / particle.life,
               .angle = particle.angle + particle.spin * age,
               .size = 0};
    float scale = particle.scale;
    if (local) {
        scale = Owner().LocalToWorld().Column(0).Length();
        now.position = Owner().TransformPoint(now.position);
        now.velocity = Owner().TransformDirection(now.velocity) * scale;
        now.axis = Owner().TransformDirection(now.axis);
    }
    now.position.y -= gravity * scale * age * age / 2;
    now.velocity.y -= gravity * scale * age;
    now.size = particle.size * scale * Lerp(1, grow, EaseOut(now.progress));
    return now;
}

Color ParticleEmitter::ColorAt(float progress) const {
    Color now = Lerp(color, color2.value_or(color), progress);
    const float rising = fadeIn > 0 ? Clamp01(progress / fadeIn) : 1;
    now.a *= rising * SmoothStep(0, 1, (1 - progress) / std::max(fadeOut, 0.001f));
    return now;
}

Bounds ParticleEmitter::WorldBounds() {
    if (mParticles.empty()) return {Owner().Position(), Owner().Position()};
    std::optional<Bounds> all;
    for (const Particle& particle : mParticles) {
        const Moment now = MomentOf(particle);
        const Bounds one = Bounds::FromCenter(now.position, Vector3::ONE * (now.size * std::max(aspect, 1.0f)));
        if (!all) all = one;
        all->Include(one);
    }
    return *all;
}

void ParticleEmitter::Generate(Mesh& batch, const View& view) const {
    for (const Particle& particle : mParticles) AddParticle(batch, view, MomentOf(particle));
}

void ParticleEmitter::AddParticle(Mesh& batch, const View& view, const Moment& now) const {
    Color tint = ColorAt(now.progress);
    Vector3 centre = now.position;
    float size = now.size;
    // A spark drawn as a streak is as long as its speed makes it: a few centimetres wide, it runs across the picture
    // near the lens.
    float streak = stretch > 0 ? now.velocity.Length() * stretch : 0;
    const Vector3 toEye = view.ToEye(centre);
    const bool facesTheLens = align != ParticleAlignment::Direction || stretch > 0;
    if (facesTheLens && !view.orthographic) {
        const float depth = view.Depth(centre);
        const float across = std::max(size * std::max(aspect, 1.0f), size * aspect + streak);
        tint.a *= GivenWay(view, depth, across, local);
        if (tint.a <= 0) return;
        const float largest = local || !IsLight() ? 0 : LargestNearLight(view, depth);
        if (largest > 0 && across > largest) {
            size *= largest / across;
            streak *= largest / across;
        }
    }
    const float half = size / 2;
    Vector3 across, along;
    if (stretch > 0 || align == ParticleAlignment::Along) {
        const Vector3 heading = stretch > 0 ? now.velocity.Normalized() : now.axis;
        across = Cross(toEye, heading).Normalized() * half;
        along = heading * (half * aspect + streak / 2);
        // A streak trails behind its place; a tongue of flame starts there, wide end first.
        if (stretch <= 0) along = -along;
        centre -= along * 0.8f;
    } else {
        const bool billboard = align == ParticleAlignment::Camera;
        const Vector3 x = billboard ? view.right : Perpendicular(now.axis);
        const Vector3 y = billboard ? view.up : Cross(now.axis, x);
        across = (x * std::cos(now.angle) + y * std::sin(now.angle)) * half;
        along = (y * std::cos(now.angle) - x * std::sin(now.angle)) * (half * aspect);
        if (billboard && !view.orthographic) {
            // One that would fill the screen fades away instead: it blinds the player and is slow to draw.
            const float depth = view.Depth(centre);
            tint.a *= Clamp01(depth / (now.size * Enlarged(view)) * 1.5f - 0.5f);
            if (tint.a <= 0) return;
            const float sliced = LIFT * size / depth;
            const float nearer = std::max(sliced, std::min(sliced + lift / depth, MOST_LIFTED));
            centre = Lerp(centre, view.eye, nearer);
            across *= 1 - Clamp01(nearer);
            along *= 1 - Clamp01(nearer);
            const float pixels = size * std::min(aspect, 1.0f) / depth * view.pixelsAtOneMetre;
            if (pixels >= OUTLINED_PIXELS) return AddOutlined(batch, centre, across, along, tint);
        }
    }
    batch.AddQuad({centre - across - along, sprite.Uv(0, 0), tint}, {centre - across + along, sprite.Uv(0, 1), tint},
                  {centre + across + along, sprite.Uv(1, 1), tint}, {centre + across - along, sprite.Uv(1, 0), tint});
}

bool ParticleEmitter::IsLight() const {
    const std::shared_ptr<Material> material = SharedMaterial();
    return material && material->GetShader()->blend == BlendMode::Additive;
}

void ParticleEmitter::AddOutlined(Mesh& batch, Vector3 centre, Vector3 across, Vector3 along, Color tint) const {
    std::array<Vertex, 8> corners;
    const std::span<const Vector2> outline = sprite.Outline();
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 place = outline[i];
        corners[i] = {centre + across * (place.x * 2 - 1) + along * (place.y * 2 - 1), sprite.Uv(place.x, place.y),
                      tint};
    }
    batch.AddConvex(std::span(corners).first(outline.size()));
}

}  // namespace zy
