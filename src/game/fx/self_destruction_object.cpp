/*
 * Puts a copy of the effect into the scene and then destroys its own object, which goes even when
 * the missing effect is only logged.
 */
#include "game/fx/self_destruction_object.h"

#include "base/log.h"
#include "engine/core/fields.h"

namespace zy {

ZY_COMPONENT(SelfDestructionObject);

void SelfDestructionObject::Describe(Fields& f) { f("type", type)("effect", effect); }

void SelfDestructionObject::SelfDestroy() {
    if (effect) {
        Instantiate(*effect);
    } else {
        LogError("{}'s effect missed!", Owner().Name());
    }
    Destroy(Ref(Owner()));
}

}  // namespace zy
