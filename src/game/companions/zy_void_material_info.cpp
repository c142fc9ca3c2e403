#include "game/companions/zy_void_material_info.h"

#include "gui/gui.h"

namespace zy {

ZY_COMPONENT(ZyVoidMaterialInfo);

void ZyVoidMaterialInfo::Describe(Fields& f) {
    f("info", info).Required();
    f("Icon", Icon).Required();
    f("Rarity", Rarity).Required();
}

}  // namespace zy
