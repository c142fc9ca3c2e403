// A cell that shows one kind of companion material.
#pragma once

#include "engine/core/component.h"

namespace zy {

namespace gui {
class Label;
class Sprite;
}  // namespace gui

class ZyVoidMaterialInfo : public Component {
public:
    void Describe(Fields& f) override;

    int materialId = 0;
    Ref<gui::Label> info;  // the count
    Ref<gui::Sprite> Icon;
    Ref<gui::Sprite> Rarity;
};

}  // namespace zy
