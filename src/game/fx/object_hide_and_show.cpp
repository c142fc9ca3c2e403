/*
 * Entering turns one list off and the other on, and leaving sets both the opposite way, whatever
 * was active before the player came.
 */
#include "game/fx/object_hide_and_show.h"

#include "engine/core/fields.h"
#include "game/fx/fx_support.h"

namespace zy {

ZY_COMPONENT(ObjectHideAndShow);

void ObjectHideAndShow::Describe(Fields& f) { f("thingsToHide", thingsToHide)("thingsToShow", thingsToShow); }

void ObjectHideAndShow::Cross(const Collider& other, bool inwards) {
    if (!IsLocalPlayer(other)) return;
    SetAllActive(thingsToHide, !inwards);
    SetAllActive(thingsToShow, inwards);
}

}  // namespace zy
