// Walks its object over the navigation mesh. When game code writes the position, the agent adopts it. A disabled
// agent leaves the object alone, and any call on a disabled or off-mesh agent is harmless.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class NavAgent : public Component {
public:
    // All of these may change every frame.
    float Speed = 3.5f;  // 0 or less holds
    float Acceleration = 1000;
    float AngularSpeed = 360;  // degrees a second
    bool UpdateRotation = true;
    bool UpdatePosition = true;
    float Radius = 0.5f;
    float Height = 2;
    float BaseOffset = 0;  // of the object above the mesh
    float StoppingDistance = 0;
    int AreaMask = -1;  // one bit for each area
    bool Avoidance = true;
    // How much farther than its radius it steers round an obstacle that stands in its way (its body reaches wider
    // than it walks), and how much sooner it starts. It still walks up to one that stands where it is going, and is
    // pushed out only to its radius.
    float Berth = 0;

    NavAgent();
    ~NavAgent() override;
    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

    // Projected onto the agent's own sheet. Cheap enough for every frame. It also resumes a stopped agent.
    bool SetDestination(Vector3 destination);
    Vector3 Destination() const;
    bool HasPath() const;
    float RemainingDistance() const;
    // The next corner of the path.
    Vector3 SteeringTarget() const;
    void ResetPath();
    void Stop();
    void Resume();

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    bool IsOnMesh() const;
    bool Warp(Vector3 position);
    // Slides along the mesh.
    void Move(Vector3 offset);
    // A straight probe along the mesh: true when an edge blocks the way. `reached` is where the probe ended.
    bool Raycast(Vector3 target, Vector3& reached) const;

private:
    friend class NavCrowd;
    struct Motion;
    std::unique_ptr<Motion> mMotion;
};

// Something that agents walk around. It may move, and counts while it is enabled.
class NavObstacle : public Component {
public:
    float Radius = 0.5f;
    float Height = 2;

    void Describe(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zy
