// Lays its object's children out in rows or columns, the first one at the origin.
#pragma once

#include "base/enum_names.h"
#include "engine/core/object.h"

namespace zy::gui {

ZY_ENUM(Axis, Horizontal, Vertical);

class Grid : public Component {
public:
    Axis arrangement = Axis::Horizontal;
    Vector2 cell{100, 100};
    int maxPerLine = 0;   // 0: one line
    bool sorted = false;  // by name
    // Puts the middle of the whole at the origin, in place of the first cell.
    bool centered = false;

    void Describe(Fields& f) override;
    void Start() override { Reposition(); }

    // Skips the children that are inactive or await destruction.
    void Reposition();
};

// An active copy of a template or a hidden sample, at the parent's origin, unturned and unscaled.
Ref<Object> AddCell(const Object& source, Object& parent);
// At once.
void DestroyChildren(const Object& parent);

}  // namespace zy::gui
