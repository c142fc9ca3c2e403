// Small components that bring a creature's model to life.
#include "base/log.h"
#include "base/random.h"
#include "engine/animation/animation.h"
#include "engine/core/fields.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/frame/physics_layer.h"

namespace zy {
namespace {

// Moves its object along the children of a scene object, for creatures in the scenery. After the last point it
// jumps back to the first, or walks there when `pingpong` is set.
class EnemyTrackScript : public Component {
public:
    void Describe(Fields& f) override {
        f("speed", speed);
        f("trackName", trackName);
        f("pingpong", pingpong);
    }

    void Start() override {
        if (const Ref<Object> track = Scene::Find(trackName)) trackTrans = track->Children();
        if (!trackTrans.empty()) return;
        LogError("{}: the scene has no track \"{}\"", Owner().Path(), trackName);
        SetEnabled(false);
    }

    void Update() override {
        constexpr float ARRIVAL_DISTANCE = 0.1f;
        Owner().SetPosition(MoveTowards(Owner().Position(), NextPoint(), speed * Time::Delta()));
        if (Distance(Owner().Position(), NextPoint()) >= ARRIVAL_DISTANCE) return;
        currentTarget = (currentTarget + 1) % trackTrans.size();
        if (currentTarget == 0 && !pingpong) Owner().SetPosition(NextPoint());
        Owner().LookAt(NextPoint());
    }

private:
    Vector3 NextPoint() const { return trackTrans[currentTarget]->Position(); }

    float speed = 0.5f;
    std::string trackName;
    bool pingpong = false;
    std::vector<Ref<Object>> trackTrans;
    std::size_t currentTarget = 0;
};

// Goes back to running when a flinch or an attack has played out.
class EnemyAnimationScript : public Component {
public:
    void Update() override {
        const Ref<Animation> animation = Owner().GetComponent<Animation>();
        if (!animation) return;
        for (const char* clip : {"hurt", "attack"}) {
            if (animation->IsPlaying(clip) && animation->State(clip)->NormalizedTime() >= 1) animation->CrossFade("run");
        }
    }
};

// Pulses the glow of a body, each one out of step with the others.
class EnemyShaderLightChange : public Component {
public:
    void Describe(Fields& f) override { f("Speed", Speed); }

    void Start() override {
        if (const Ref<Renderer> renderer = Owner().GetComponent<Renderer>()) mat = renderer->GetMaterial();
        if (mat && mat->HasProperty(LIGHT_RATE)) {
            randomBeginValue = Random::Range(0.0f, Speed);
            return;
        }
        if (mat) Log("the enemy shader has no property : _lightRate ");
        SetEnabled(false);
    }

    void Update() override { mat->SetFloat(LIGHT_RATE, PingPong(Time::Now() * Speed + randomBeginValue, 1)); }

private:
    static constexpr const char* LIGHT_RATE = "_lightRate";

    float Speed = 1;
    std::shared_ptr<Material> mat;
    float randomBeginValue = 0;
};

// Keeps a creature's blob shadow on the floor below it, also while it flies. An elite's aura lies on the shadow,
// and glows only while the creature can be fought.
class EnemyShadowScript : public Component {
public:
    void Describe(Fields& f) override { f("Aura", Aura); }

    void LateUpdate() override {
        if (Aura) Aura->SetActive(Owner().Parent()->Layer() != PhysicsLayer::DEFAULT);

        constexpr float ABOVE = 1;  // a body still deep in its grave has no shadow
        constexpr float REACH = 12;
        const Vector3 body = Owner().Parent()->Position();
        const auto floor =
            Physics::Raycast({body + Vector3::UP * ABOVE, Vector3::DOWN}, REACH, MaskOf(PhysicsLayer::FLOOR));
        Owner().SetPose(floor ? floor->point : body,
                        Quaternion::FromTo(Vector3::UP, floor ? floor->normal : Vector3::UP));
    }

private:
    Ref<Object> Aura;
};

}  // namespace

ZY_COMPONENT(EnemyShadowScript);
ZY_COMPONENT(EnemyTrackScript);
ZY_COMPONENT(EnemyAnimationScript);
ZY_COMPONENT(EnemyShaderLightChange);

}  // namespace zy
