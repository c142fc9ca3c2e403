// Swaps two lists of objects while the player is inside its trigger.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace zy {

class ObjectHideAndShow : public Component {
public:
    void Describe(Fields& f) override;
    void OnTriggerEnter(Collider& other) override { Cross(other, true); }
    void OnTriggerExit(Collider& other) override { Cross(other, false); }

    std::vector<Ref<Object>> thingsToHide;
    std::vector<Ref<Object>> thingsToShow;

private:
    void Cross(const Collider& other, bool inwards);
};

}  // namespace zy
