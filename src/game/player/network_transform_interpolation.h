#pragma once

#include <array>

#include "base/ref.h"
#include "game/player/input_info.h"

namespace zy {

class Object;
class RemotePlayer;

// Where a player stood at one moment of the server's clock.
struct NetworkTransform {
    Vector3 Pos;
    float Angle = 0;    // heading, degrees
    int TimeStamp = 0;  // milliseconds
};

// Moves a remote player, or the vehicle it rides, along its last snapshots, a fixed time behind the server's clock.
class NetworkTransformInterpolation {
public:
    static constexpr int BUFFER_SIZE = 50;

    float cannonTurn = 0;                                  // -1 left, 0 still, +1 right
    MoveDirection moveDirection = MoveDirection::Forward;  // of a carrier, relative to its heading

    explicit NetworkTransformInterpolation(RemotePlayer& owner) : remotePlayer(owner) {}

    void SetTransform(Ref<Object> transform);
    void SetPositionTransform(Ref<Object> transform);
    void SetRotationTransform(Ref<Object> transform);
    void ReceiveTransform(const NetworkTransform& snapshot);
    void Clear();
    void Loop();
    void UpdateCannonRotation(float newAngel);
    void UpdateCarrierMoveDirection(const Vector3& newPositon);

private:
    NetworkTransform SampleAt(int time) const;
    float SpeedFactor() const;
    void CorrectPosition(const Vector3& wanted);

    RemotePlayer& remotePlayer;
    std::array<NetworkTransform, BUFFER_SIZE> bufferedTransforms;  // newest first
    int transCount = 0;
    Ref<Object> mPositionTransform;
    Ref<Object> mRotationTransform;
    float lastCannonAngle = 0;
    Vector3 lastPosition;
};

}  // namespace zy
