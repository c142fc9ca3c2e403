// A test that stops or speeds up game time leaves it as it found it.
#pragma once

#include "engine/core/time.h"

namespace zy {

class KeptTimeScale {
public:
    KeptTimeScale() = default;
    KeptTimeScale(const KeptTimeScale&) = delete;
    KeptTimeScale& operator=(const KeptTimeScale&) = delete;
    ~KeptTimeScale() { Time::SetScale(mScale); }

private:
    const float mScale = Time::Scale();
};

}  // namespace zy
