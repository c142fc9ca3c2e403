// Builds objects from the XML of templates and scenes. docs/content.md describes the form.
#pragma once

#include "engine/assets/node.h"
#include "engine/core/object.h"

namespace zy {

// An element inside an object that is neither a component nor a child, such as <Model>. Its builder runs when the
// template is loaded and may add children (Object::Create) and components to the object. No hook runs on them until
// the template is instantiated, and an instance gets only what their Describe lists.
using TemplateElementBuilder = void (*)(Object& object, const Node& element);

namespace detail {

bool RegisterTemplateElement(const char* name, TemplateElementBuilder build);
// The inert objects of a <Template>, or of a <Scene> under one root.
Ref<Object> BuildTemplate(const Node& definition);

}  // namespace detail
}  // namespace zy

#define ZY_TEMPLATE_ELEMENT(Element, function) \
    [[maybe_unused]] static const bool element##Element = zy::detail::RegisterTemplateElement(#Element, function)
