/*
 * Gives a scene component a set of companion tuning values with defaults, and hands each one to a
 * Fields object under a fixed name.
 */
#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace zy {

namespace {

// Companion tuning that a scene can carry. The companions themselves go by ZyVoidParameter.
class ZyVoidConfig : public Component {
public:
    // The names are plain strings, independent of the members: renaming a member does not change
    // its key, and a new member stays unknown to Fields until it gets a line here. YDefaultOffset
    // and the others are passed as the members themselves.
    void Describe(Fields& f) override {
        f("Distance_0", Distance_0);
        f("Distance_1", Distance_1);
        f("Distance_2", Distance_2);
        f("DeltaPositionOfPlayer", DeltaPositionOfPlayer);
        f("floatingSpeed", floatingSpeed);
        f("floatingRange", floatingRange);
        f("MAX_ATTACK_NUM", MAX_ATTACK_NUM);
        f("attackRange", attackRange);
        f("checkRangeWhenPlayerAttacking", checkRangeWhenPlayerAttacking);
        f("checkAngleWhenPlayerAttacking", checkAngleWhenPlayerAttacking);
        f("attackEachTime", attackEachTime);
        f("attackInterval", attackInterval);
        f("speed", speed);
        f("farSpeed", farSpeed);
        f("YDefaultOffset", YDefaultOffset);
    }

    // These initial values hold for a member until something writes to it.
    float Distance_0 = 5;
    float Distance_1 = 10;
    float Distance_2 = 15;
    Vector3 DeltaPositionOfPlayer{2, 0, 2};
    float floatingSpeed = 1;
    float floatingRange = 1;
    int MAX_ATTACK_NUM = 10;
    float attackRange = 30;
    float checkRangeWhenPlayerAttacking = 100;
    float checkAngleWhenPlayerAttacking = 90;
    float attackEachTime = 0.3f;
    float attackInterval = 2;
    float speed = 5;
    float farSpeed = 10;
    float YDefaultOffset = 0;
};

// Stands inside the unnamed namespace because the class cannot be named from another source file.
ZY_COMPONENT(ZyVoidConfig);

}  // namespace

}  // namespace zy
