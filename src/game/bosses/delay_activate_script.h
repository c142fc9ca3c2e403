#pragma once

#include "engine/core/component.h"

namespace zy {

// Shows only a shadow on the ground at first, then its children, and removes itself `life` seconds later.
// Its creator sets ActivateTime and then calls Reset.
class DelayActivateScript : public Component {
public:
    void Describe(Fields& f) override;
    void Reset();
    void Update() override;

    float ActivateTime = 0;
    float life = 0;

private:
    void ShowChildren(bool show);

    float mSpawnTime = 0;
    bool mIsActive = false;
    Ref<Object> mShadow;
};

}  // namespace zy
