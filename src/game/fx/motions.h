// Components that spin, swing, float or move their object. Speeds are degrees or units a second.
#pragma once

#include <string>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/render/decoration.h"

namespace zy {

class RotateScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    Vector3 rotationSpeed{0, 0, 50};  // about its own axes
};

class RotationController : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    float speedX = 20;
    float speedY = 30;
    float speedZ = 40;
};

// Turns to either side of its starting rotation, and rests at each.
class SwingScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Vector3 rotationSpeed{0, 0, 50};
    float maxAngle = 45;
    float maxStayTime = 2;

private:
    float mCurrentAngle = 0;
    int mDirectionFactor = 1;
    Vector3 mAngleDirection;
    float mAngleSpeed = 0;
    Quaternion mStartRotation;
    float mStartStayTime = 0;
    bool mIsStay = false;
};

// Slows to a stop at an offset from its start, then at the opposite offset, and so on.
class FloatScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Vector3 TargetPosition;  // the offset
    float StartSpeed = 1;
    float StayTime = 0;

private:
    Vector3 mOriginalPosition;
    float mMaxDistance = 0;
    Vector3 mDirection;
    float mAcceleration = 0;
    float mSpeed = 0;
    float mMoveDistance = 0;
    bool mIsStay = false;
    float mStartStayTime = 0;
};

class MoveToScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Update() override;

    Ref<Object> to;
};

// A cosine that dies away.
class DampedVibration {
public:
    static constexpr float e = 2.7182817f;

    void SetParameter(float amplitude, float damping, float angularFrequency, float phase);
    float CalculateDistance(float time) const;
    // When the cosine crosses zero for the nth time.
    float CalculateZeroTime(int n) const;

private:
    float m_A = 0;
    float m_beta = 0;
    float m_omega = 0;
    float m_alpha = 0;
};

struct RotationParam {
    void Describe(Fields& f);

    std::string ObjectName;
    Vector3 RotateSpeed;
};

struct SwingParam {
    void Describe(Fields& f);

    std::string ObjectName;
    Vector3 RotateSpeed;
    float MaxAngle = 0;
    float MaxStayTime = 0;
};

struct FloatParam {
    void Describe(Fields& f);

    std::string ObjectName;
    Vector3 TargetPosition;
    float StartSpeed = 0;
    float StayTime = 0;
};

// A scene's list of its moving, transparent and unmerged props.
class SceneObjectRotateHelper : public Component {
public:
    void Describe(Fields& f) override;

    std::vector<RotationParam> RotationParams;
    std::vector<SwingParam> SwingParams;
    std::vector<FloatParam> FloatParams;
    std::vector<std::string> TransparentObjectNames;
    std::vector<std::string> NoStaticBatchNames;
};

}  // namespace zy
