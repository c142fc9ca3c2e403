/*
 * Launches meteors, rockets and smoke on timers and flies the projectiles between markers. A
 * generator sets the markers right after instantiating, because the flight's Start and each later
 * step read them unchecked. On arrival a projectile destroys its own object.
 */
#include "game/fx/ambient_spawners.h"

#include "base/random.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace zy {
namespace {

constexpr float ARRIVAL_DISTANCE = 1;
constexpr float LAUNCH_INTERVAL = 5;
constexpr float METEOR_SPEED = 300;
constexpr float SECOND_METEOR_DELAY = 0.5f;
constexpr float LAVA_INTERVAL = 2;

}  // namespace

ZY_COMPONENT(MeteorScript);
ZY_COMPONENT(RocketScript);
ZY_COMPONENT(MeteorGeneratoerScript);
ZY_COMPONENT(RocketGeneratorScript);
ZY_COMPONENT(LavaScript);

void MarkerFlight::Describe(Fields& f) { f("beginPos", beginPos)("endPos", endPos)("speed", speed); }

void MarkerFlight::Start() {
    Owner().SetPose(beginPos->Position(), Quaternion::FromTo(Vector3::UP, endPos->Position() - beginPos->Position()));
}

bool MarkerFlight::Fly(float seconds) {
    const Vector3 heading = (endPos->Position() - beginPos->Position()).Normalized();
    Owner().Translate(heading * (speed * seconds), Space::World);
    const float remaining = Dot(endPos->Position() - Owner().Position(), heading);
    if (remaining < 0) Owner().SetPosition(endPos->Position());
    return remaining < ARRIVAL_DISTANCE;
}

void MeteorScript::Update() {
    const float seconds = mStep.Take();
    if (seconds > 0 && Fly(seconds)) Destroy(Ref(Owner()));
}

void RocketScript::Update() {
    const bool arrived = Fly(Time::Delta());
    Owner().LookAt(endPos->Position());
    if (!arrived) return;
    Destroy(Ref(Owner()));
    Instantiate("_Old/_Effect/RPG_EXP", Owner().Position());
}

void MeteorGeneratoerScript::Describe(Fields& f) { f("meteorPrefab", meteorPrefab).Required(); }

// Needs two children on this object, and "C" and "D" in the scene, before the first launch.
void MeteorGeneratoerScript::Start() {
    A = Owner().Child(0);
    B = Owner().Child(1);
    C = Scene::Find("C");
    D = Scene::Find("D");
    timer.SetTimer(LAUNCH_INTERVAL, false);
}

void MeteorGeneratoerScript::Update() {
    if (timer.Ready2()) {
        Launch(A, B);
        Launch(D, C);
        enableSecondShot = true;
        lastTime = Time::Now();
    }
    // The return shot from B to A follows in the first frame more than half a second after the
    // pair: launched at 10, it comes just after 10.5.
    if (enableSecondShot && Time::Now() - lastTime > SECOND_METEOR_DELAY) {
        enableSecondShot = false;
        Launch(B, A);
    }
}

void MeteorGeneratoerScript::Launch(Ref<Object> from, Ref<Object> to) {
    const Ref<MeteorScript> meteor = Instantiate(*meteorPrefab, from->Position())->GetComponent<MeteorScript>();
    meteor->beginPos = from;
    meteor->endPos = to;
    meteor->speed = METEOR_SPEED;
}

void RocketGeneratorScript::Describe(Fields& f) { f("rocketPrefab", rocketPrefab).Required(); }

void RocketGeneratorScript::Start() {
    A1 = Scene::Find("A1");
    A2 = Scene::Find("A2");
    timer.SetTimer(LAUNCH_INTERVAL, false);
}

void RocketGeneratorScript::Update() {
    if (!timer.Ready2()) return;
    // Unlike a meteor, the rocket gets no speed here and flies at the one its prefab holds.
    const Ref<RocketScript> rocket = Instantiate(*rocketPrefab, A1->Position())->GetComponent<RocketScript>();
    rocket->Owner().LookAt(A2->Position());
    rocket->beginPos = A1;
    rocket->endPos = A2;
}

void LavaScript::Start() {
    redLavaPrefab = Resources::LoadTemplate("_Old/_Effect/dargon_smoke1");
    blackLavaPrefab = Resources::LoadTemplate("_Old/_Effect/dargon_smoke2");
    timer.SetTimer(LAVA_INTERVAL, false);
}

void LavaScript::Update() {
    if (!timer.Ready2()) return;
    // A scale of 20 by 8 gives offsets up to 10 along x and 4 along z, at the object's own height.
    // The offset follows the world's axes, whatever the object's rotation.
    const Vector3 half = Owner().LocalScale() / 2;
    const Vector3 offset{Random::Range(-half.x, half.x), 0, Random::Range(-half.z, half.z)};
    Instantiate(Random::Range(0, 100) < 50 ? *redLavaPrefab : *blackLavaPrefab, Owner().Position() + offset);
}

}  // namespace zy
