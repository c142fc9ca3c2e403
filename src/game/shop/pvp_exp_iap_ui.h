// The pop-up that offers versus experience.
#pragma once

#include <string>
#include "engine/core/component.h"

namespace zy {

class PvpExpIapUI : public Component {
public:
    void InitInfo(const std::string& hintKey);
};

}  // namespace zy
