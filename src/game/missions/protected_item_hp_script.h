#pragma once

#include "engine/core/component.h"

namespace zy {

// The hit-point bar over a protected object, an escorted ally, a marked enemy or something breakable.
class ProtectedItemHpScript : public Component {
public:
    void Describe(Fields& f) override;
    void OnCreate() override { SetHpFillAmount(1); }
    void LateUpdate() override;

    void SetHpFillAmount(float amount);

private:
    Ref<Object> mBar;         // kept facing the camera
    Ref<Object> m_CurrentHp;  // shrinks towards its origin, along x
};

}  // namespace zy
