// Sparks, smoke and flashes. docs/models.md describes the fields; a pair is the range of a random choice.
#pragma once

#include <optional>
#include <vector>

#include "base/random.h"
#include "engine/render/renderer.h"
#include "engine/render/stock_sprite.h"

namespace zy {

ZY_ENUM(ParticleAlignment, Camera, Direction, Along);

class ParticleEmitter : public GeneratedRenderer {
public:
    // After everything that may still move its object in this frame.
    static constexpr int UPDATE_ORDER = 1000;

    int ParticleCount() const { return Count(mParticles); }
    void ClearParticles() { mParticles.clear(); }

    Bounds WorldBounds() override;
    void Generate(Mesh& batch, const View& view) const override;
    void Describe(Fields& f) override;
    void OnEnable() override;
    void LateUpdate() override;

    // Off lets the living particles finish; on again starts afresh, with the burst.
    bool emit = true;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    float delay = 0;

    Vector2 life{1, 1};
    Vector2 size{1, 1};
    Vector2 speed;
    float grow = 1;
    Color color = Color::WHITE;
    std::optional<Color> color2;
    float fadeIn = 0;
    float fadeOut = 0.7f;
    StockSprite sprite{"soft"};

    Vector3 direction = Vector3::FORWARD;
    float spread = 180;
    bool flat = false;
    // Up to this much is added to the velocity, either way on each axis.
    Vector3 rndVelocity;
    Vector3 offset;
    float radius = 0;
    Vector3 box;
    float gravity = 0;  // downwards
    float drag = 0;
    float spin = 0;
    bool upright = false;
    float stretch = 0;
    float aspect = 1;
    ParticleAlignment align = ParticleAlignment::Camera;
    bool local = false;
    // Metres nearer the lens than its place that a particle facing the lens is drawn, as large as the picture shows it
    // at its place: what marks a hit inside a big body, where the shot is counted, reads over it.
    float lift = 0;

protected:
    bool IsEmpty() const override { return mParticles.empty(); }

private:
    // Its path is a formula of its age, so nothing is stepped. In the emitter's space when `local`.
    struct Particle {
        Vector3 origin;
        Vector3 velocity;
        Vector3 axis;
        float scale;
        float birth;
        float life;
        float size;
        float angle;
        float spin;
    };

    // A particle now, in world space.
    struct Moment {
        Vector3 position;
        Vector3 velocity;
        Vector3 axis;
        float progress;
        float angle;
        float size;
    };

    float Pick(Vector2 range) { return mRandom.Range(range.x, range.y); }
    Vector3 PickInBox(Vector3 extents);
    Vector3 PickHeading();
    void Spawn(float age, Vector3 lag);
    void EmitFor(float seconds);
    Moment MomentOf(const Particle& particle) const;
    Color ColorAt(float progress) const;
    void AddParticle(Mesh& batch, const View& view, const Moment& now) const;
    // Whether it adds its light to the picture.
    bool IsLight() const;
    void AddOutlined(Mesh& batch, Vector3 centre, Vector3 across, Vector3 along, Color tint) const;

    std::vector<Particle> mParticles;
    RandomGenerator mRandom;
    float mClock = 0;
    float mStartTime = 0;
    float mOwed = 0;
    float mBearing = 0;
    bool mWasEmitting = false;
    bool mBurstDue = false;
    Vector3 mLastPosition;
};

}  // namespace zy
