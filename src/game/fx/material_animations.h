// Components that pulse or sweep a value of their object's material.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/decoration.h"

namespace zy {

class Material;

// Goes back and forth between two tints.
class ChangeTintColor : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Color from;
    Color to;
    float Speed = 1;

private:
    std::shared_ptr<Material> mMat;
};

// Runs a bright band across a material of the shader "Scanner".
class DiyColorMove : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float speed = 0.1f;
    float colorHalfWidth = 0.02f;
    bool scanFromX = true;

private:
    void WriteBand();

    std::shared_ptr<Material> mMat;
    float value = 0;
};

// Pulses the glowing parts of a lit model.
class BlingBling : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    float Speed = 1;

private:
    std::shared_ptr<Material> mMat;
};

// Lights a model up, once, when the player enters its trigger.
class EmissivePowerChange : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    float maxPower = 1;
    float speed = 1;

private:
    std::shared_ptr<Material> mMaterail;
    float powerInMaterial = 0;
    bool isChanging = false;
};

// Slides from one place towards another every two seconds, fading in and out.
class MoveAnimationScript : public Decoration {
public:
    void Describe(Fields& f) override;
    void Start() override;
    void Update() override;

    Vector3 startPosition;
    Vector3 endPosition;
    float time = 0;
    std::string colorPropertyName = "_TintColor";
};

}  // namespace zy
