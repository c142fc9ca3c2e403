/*
 * Does the work behind the lists that Describe builds. Fields collects a slot for each field: its
 * name, its address and the codec for its type. FieldReader finds slots by attribute or element
 * name and has the codec parse the text, while FieldCopier pairs the slots of two lists by
 * position. A Fields made with an argument collects nothing and only calls the method that has the
 * given name.
 */
#include "engine/core/fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"

namespace zy {
namespace {

const detail::FieldSlot* FindSlot(const Fields& fields, std::string_view name) {
    for (const detail::FieldSlot& slot : fields.Slots()) {
        if (slot.name == name) return &slot;
    }
    return nullptr;
}

std::string KnownFields(const Fields& fields) {
    std::vector<std::string> names;
    for (const detail::FieldSlot& slot : fields.Slots()) names.emplace_back(slot.name);
    return names.empty() ? "it has none" : "it has " + Join(names, ", ");
}

}  // namespace

void Callback::operator()(const std::any& argument) const {
    if (*this) target->Call(method, argument);
}

void Fields::Add(std::string_view name, void* field, const detail::FieldCodec& codec) {
    constexpr size_t USUAL_FIELD_COUNT = 16;
    // With an argument this Fields is calling a method, so the same Describe runs without
    // collecting slots.
    if (mArgument) return;
    if (mSlots.empty()) mSlots.reserve(USUAL_FIELD_COUNT);
    mSlots.push_back({name, field, &codec});
}

void Fields::Required() {
    // While a method is being called there are no slots, and the chained Required() then has
    // nothing to mark.
    if (!mSlots.empty()) mSlots.back().required = true;
}

// The first character picks the starting point: "@" a template, "/" the origin's root, "#" a
// search by name, anything else the origin itself. A path that isn't empty throws if it finds
// nothing.
Ref<Object> FieldReader::ObjectAt(std::string_view path) const {
    if (path.empty()) return nullptr;
    Ref<Object> found;
    if (path.starts_with('@')) {
        found = Resources::TryLoadTemplate(path.substr(1));
    } else if (mOrigin && path.starts_with('/')) {
        found = mOrigin->Root().Find(path.substr(1));
    } else if (mOrigin && path.starts_with('#')) {
        // For "#Body/Light" slash is 5: "Body" is searched for and "Light" is then looked up under
        // it. Without a slash the length stands in, so the whole rest is the name.
        const size_t slash = std::min(path.find('/'), path.size());
        // Climbs from the origin to the root and stops at the first scope with a match, so the
        // nearest one wins.
        for (Ref<Object> scope = mOrigin; scope && !found; scope = scope->Parent()) {
            for (const Ref<Object>& child : scope->Children()) {
                if (!found) found = child->FindDescendant(path.substr(1, slash - 1));
            }
        }
        if (found && slash < path.size()) found = found->Find(path.substr(slash + 1));
    } else if (mOrigin) {
        found = mOrigin->Find(path);
    }
    if (!found) throw std::invalid_argument(fmt::format("finds nothing at \"{}\"", path));
    return found;
}

void FieldReader::Read(const Node& node, const Fields& fields, std::initializer_list<std::string_view> ignored) {
    for (const Node::Attribute& attribute : node.attributes) {
        if (Contains(ignored, attribute.name)) continue;
        const detail::FieldSlot* slot = FindSlot(fields, attribute.name);
        if (!slot || !slot->codec->read) node.FailAttribute(attribute.name, "is not a field: " + KnownFields(fields));
        try {
            slot->codec->read(slot->field, attribute.value, *this);
        } catch (const std::invalid_argument& error) {
            node.FailAttribute(attribute.name, error.what());
        }
    }
    for (const Node& child : node.children) {
        if (Contains(ignored, child.name)) continue;
        const detail::FieldSlot* slot = FindSlot(fields, child.name);
        if (!slot || !slot->codec->describeRecord)
            child.Fail(fmt::format("<{}> has no record <{}>", node.name, child.name));
        Fields record;
        // For a list this appends an element, and the slots then point into it. They are used up
        // by Read before the next child can move the elements.
        slot->codec->describeRecord(slot->field, record);
        Read(child, record);
    }
}

std::vector<std::string> FieldReader::ListItems(std::string_view text, bool numbers) {
    if (numbers) return SplitWords(Replace(Replace(text, ";", " "), ",", " "));
    std::vector<std::string> items = Split(text, ';');
    for (std::string& item : items) item = std::string(Trim(item));
    // Allows a closing separator: "A; B;" gives A and B. An empty item in the middle stays, and a
    // Ref reads it as null.
    if (items.back().empty()) items.pop_back();
    return items;
}

void FieldReader::Missing(std::string_view what, std::string_view path, const std::type_info& type) {
    throw std::invalid_argument(fmt::format("finds no {} {} at \"{}\"", TypeName(type), what, path));
}

// A reference to something outside the copied subtree, or a null one, has no entry and stays as it
// is.
Referable* FieldCopier::Mapped(Referable* source) const {
    const auto found = mCopies.find(source);
    return found == mCopies.end() ? source : found->second;
}

void FieldCopier::Copy(const Fields& to, const Fields& from) const {
    // Pairs by position, so both Describe calls must list the same fields in the same order.
    for (size_t i = 0; i < std::min(to.Slots().size(), from.Slots().size()); ++i) {
        to.Slots()[i].codec->copy(to.Slots()[i].field, from.Slots()[i].field, *this);
    }
}

void detail::Field<Callback>::Read(Callback& field, std::string_view text, FieldReader& reader) {
    // Without a colon rfind gives npos, the target is "." and npos + 1 wraps to 0, so the whole
    // text is the method name.
    const size_t colon = text.rfind(':');
    field.target = reader.ObjectAt(colon == std::string_view::npos ? "." : text.substr(0, colon));
    field.method = text.substr(colon + 1);
}

void detail::Field<Callback>::Copy(Callback& field, const Callback& source, const FieldCopier& copier) {
    Field<Ref<Object>>::Copy(field.target, source.target, copier);
    field.method = source.method;
}

}  // namespace zy
