/*
 * Reads the authored axes and buttons into one list and hands it out by reference. The first call
 * to Bindings() loads the resource, and later calls return the same list.
 */
#include "engine/input/bindings.h"

#include "engine/core/fields.h"

namespace zy {
namespace {

using BindingList = std::vector<Binding>;

std::shared_ptr<BindingList> BuildBindings(const Node& definition) {
    auto bindings = std::make_shared<BindingList>();
    for (const Node& element : definition.children) {
        if (element.name != "Axis" && element.name != "Button") element.Fail("expected <Axis> or <Button>");
        // The record is filled in place, in the element that emplace_back has just added.
        ReadRecord(element, bindings->emplace_back());
    }
    return bindings;
}

}  // namespace

ZY_ASSET(Bindings, BindingList, BuildBindings);

void Binding::Describe(Fields& f) {
    f("name", name);
    f("keys", keys);
    f("negative", negative);
    f("smoothing", smoothing);
    f("source", source);
    f("scale", scale);
    f("deadZone", deadZone);
}

const std::vector<Binding>& Bindings() {
    static const std::shared_ptr<BindingList> authored = Resources::Load<BindingList>("Input/Bindings");
    // Stands in when the load gives null, so callers can loop over the result without a check.
    static const BindingList NONE;
    return authored ? *authored : NONE;
}

}  // namespace zy
