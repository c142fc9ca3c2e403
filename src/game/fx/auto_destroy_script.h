// Ends its object a set time after it was enabled.
#pragma once

#include <string>

#include "base/enum_names.h"
#include "engine/core/component.h"

namespace zy {

ZY_ENUM(AutoDestroyType, UNABLE, DESTROY);

class AutoDestroyScript : public Component {
public:
    void Describe(Fields& f) override;
    void OnEnable() override;
    void Update() override;

    float life = 0;  // seconds
    std::string destroySound;
    AutoDestroyType type = AutoDestroyType::DESTROY;  // UNABLE only deactivates, for pooled objects

private:
    float createdTime = 0;
};

}  // namespace zy
