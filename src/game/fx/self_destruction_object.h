// A prop that a boss smashes.
#pragma once

#include "base/enum_names.h"
#include "engine/core/component.h"

namespace zy {

ZY_ENUM(SelfDestructionObjectType, STONE, FENCE);

class SelfDestructionObject : public Component {
public:
    // Leaves the effect at the place that its template gives.
    void SelfDestroy();
    void Describe(Fields& f) override;

    SelfDestructionObjectType type = SelfDestructionObjectType::STONE;
    Ref<Object> effect;
};

}  // namespace zy
