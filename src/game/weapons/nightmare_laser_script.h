#pragma once

#include <vector>

#include "base/ref.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace zy {

class ChargeDoublePistol;
class GameUnit;

// Draws one beam of the charge pistols, for as long as it is refreshed. The model is one unit long, so its scale
// along z is its length.
class NightmareLaserScript : public Component {
public:
    // The numbers travel on the wire.
    enum class EFireLineType { WEAPON = 0, SUB = 1, POWER_EFFECT = 2 };

    static constexpr float DEFAULT_LENGTH = 80;

    // Starts a gun's beam; the caller then turns it into another kind.
    void Init(ChargeDoublePistol& owner, Object& start, float reach);
    void resetTime();

    void Describe(Fields& f) override;
    // After the arms have been aimed, so that it does not trail behind its muzzle.
    void LateUpdate() override;

    EFireLineType m_Type = EFireLineType::WEAPON;
    Ref<ChargeDoublePistol> weapon;
    Ref<Object> gunfire;  // where it starts
    Ref<Object> targetTrans;
    Ref<GameUnit> targetGameUnit;
    Ref<NightmareLaserScript> nightmareLaserScript;  // the gun's beam from whose end a chained beam starts
    bool growing = true;

    Ref<Object> root;  // the visible part
    std::vector<Ref<Object>> rollTrans;

private:
    // True when the beam is hidden this frame.
    bool checkDisappear() const;
    Vector3 StartPoint() const;
    Vector3 EndPoint(const Vector3& start) const;
    float DistanceToFirstHit(const Vector3& start, const Vector3& end);
    void SetLength(float value);

    float length = DEFAULT_LENGTH;
    Vector3 hitPoint;  // on an enemy; zero when the beam last hit anything else
    float beginTime = 0;
    float rollRotate = 0;
    bool needUpdate = false;
};

}  // namespace zy
