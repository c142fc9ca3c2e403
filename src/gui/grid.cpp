/*
 * Places an object's children on a grid by their index, and makes and clears such children.
 * Reposition filters and sorts a list of its own, so the order of the children in the object stays
 * as it is.
 */
#include "gui/grid.h"

#include <algorithm>

#include "engine/core/fields.h"

namespace zy::gui {

ZY_COMPONENT(Grid);

void Grid::Describe(Fields& f) {
    f("arrangement", arrangement);
    f("cell", cell);
    f("maxPerLine", maxPerLine);
    f("sorted", sorted);
    f("centered", centered);
}

void Grid::Reposition() {
    std::vector<Ref<Object>> cells = Owner().Children();
    std::erase_if(cells, [](const Ref<Object>& child) { return !child->ActiveSelf() || child->AwaitsDestruction(); });
    // Without this, perLine would be 0 and the divisions below would divide by it.
    if (cells.empty()) return;
    if (sorted) {
        // Stable, so cells of the same name keep their order as children.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
    }

    const int perLine = maxPerLine > 0 ? std::min(maxPerLine, Count(cells)) : Count(cells);
    const auto place = [&](int along, int line) {
        const bool rows = arrangement == Axis::Horizontal;
        return Vector2{cell.x * static_cast<float>(rows ? along : line),
                       -cell.y * static_cast<float>(rows ? line : along)};
    };
    // Half the way to the far corner. Seven cells of 100 by 100, three to a row, reach (200,
    // -200), so the first cell goes to (-100, 100). A last line that is not full is not centered
    // by itself.
    const Vector2 origin = centered ? place(perLine - 1, (Count(cells) - 1) / perLine) / 2 : Vector2::ZERO;
    for (int i = 0; i < Count(cells); i++) {
        cells[i]->SetLocalPosition(ToVector3(place(i % perLine, i / perLine) - origin, cells[i]->LocalPosition().z));
    }
}

Ref<Object> AddCell(const Object& source, Object& parent) {
    const Ref<Object> cell = Instantiate(source, parent);
    cell->SetLocalPose(Vector3::ZERO, Quaternion::IDENTITY, Vector3::ONE);
    cell->SetActive(true);
    return cell;
}

void DestroyChildren(const Object& parent) {
    for (const Ref<Object>& child : parent.Children()) DestroyNow(child);
}

}  // namespace zy::gui
