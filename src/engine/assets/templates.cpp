/*
 * Turns the definition of a template or scene into a tree of objects. BuildTemplate makes the root
 * and TemplateBuilder walks the elements: Apply handles one object, recurses into its children
 * and, through Include, first applies the base named by `from` to the same object. What the
 * element says itself comes afterwards and so overrides the base. Components are only created and
 * noted during the walk, and ReadFields fills them once the whole tree stands.
 */
#include "engine/assets/templates.h"

#include <list>
#include <map>

#include "engine/core/fields.h"
#include "engine/core/lifecycle.h"

namespace zy {
namespace {

// Definition returns a new Node each time, so a template that includes itself cannot be known by
// its address, only by depth: the 33rd nested include fails.
constexpr int MAX_INCLUDE_DEPTH = 32;

std::map<std::string, TemplateElementBuilder, std::less<>>& ElementBuilders() {
    static std::map<std::string, TemplateElementBuilder, std::less<>> builders;
    return builders;
}

// Makes all the objects first and reads the components' fields last, so that a reference may point forwards.
class TemplateBuilder {
public:
    // A builder serves for one definition, which must stay alive during the call because its
    // elements are kept by pointer.
    void Build(Object& root, const Node& definition) {
        const std::string path = definition.Get("path");
        mRoot = &definition;
        mPlain = definition.name == "Template" && definition.Get("plain", false);
        Apply(root, definition);
        // The last part of the path is the default: "props/lamp" gives "lamp". Without a slash
        // rfind returns npos, npos + 1 is 0, and the whole path is used.
        root.SetName(definition.Get("name", path.substr(path.rfind('/') + 1)));
        for (const Authored& authored : mComponents) ReadFields(authored);
    }

private:
    // A component, with the element that made it and those that override it.
    struct Authored {
        Ref<Component> component;
        // Base first, then the elements that override it, which is the order ReadFields needs.
        std::vector<const Node*> elements;
    };

    void Apply(Object& object, const Node& element) {
        if (&element == mRoot && element.name == "Template") {
            element.AllowOnly(
                {"path", "name", "at", "from", "tag", "layer", "active", "position", "rotation", "scale", "plain"});
        } else {
            element.AllowOnly(
                {"path", "name", "at", "from", "tag", "layer", "active", "position", "rotation", "scale"});
        }
        // Has to come first: the attributes below default to what the base set, and the children
        // may override its components or look up its objects.
        if (element.Has("from")) Include(object, element);
        ApplyAttributes(object, element);

        // What the object had before this element came from the base: an element of the same kind overrides it.
        std::vector<Ref<Component>> inherited = object.GetComponents<Component>();
        for (const Node& child : element.children) {
            if (child.name == "Object") {
                Apply(ChildFor(object, child), child);
            } else if (const auto builder = ElementBuilders().find(child.name); builder != ElementBuilders().end()) {
                const int before = object.ComponentCount();
                if (mPlain && child.name == "Model") {
                    // A copy, so the definition stays unchanged. It lives only for this call of
                    // the builder.
                    Node plain = child;
                    plain.Set("plain", "true");
                    builder->second(object, plain);
                } else {
                    builder->second(object, child);
                }
                // What the builder added counts as inherited too, so a later element beside it can
                // adjust those components instead of adding more.
                for (int i = before; i < object.ComponentCount(); ++i) inherited.emplace_back(object.ComponentAt(i));
            } else {
                ApplyComponent(object, child, inherited);
            }
        }
    }

    void Include(Object& object, const Node& element) {
        std::optional<Node> base = Resources::Definition("Template", element.Get("from"));
        if (!base) element.FailAttribute("from", "names no template: " + element.Get("from"));
        if (++mIncludeDepth > MAX_INCLUDE_DEPTH) element.FailAttribute("from", "includes itself");
        // The base is kept until the fields are read, as mComponents points at its elements. A
        // list, because a nested Include adds to it while this base is still being applied.
        Apply(object, mIncluded.emplace_back(std::move(*base)));
        --mIncludeDepth;
    }

    // Each default is the object's present value. If the base set a position and this element
    // gives only a scale, the position stays.
    static void ApplyAttributes(Object& object, const Node& element) {
        object.SetTag(element.Get("tag", object.Tag()));
        object.SetActive(element.Get("active", object.ActiveSelf()));
        object.SetLocalPose(element.Get("position", object.LocalPosition()),
                            element.Get("rotation", object.LocalRotation()), element.Get("scale", object.LocalScale()));
        if (!element.Has("layer")) return;
        const int layer = element.Get<int>("layer");
        if (layer < 0 || layer > 31) element.FailAttribute("layer", "should be from 0 to 31");
        MoveToLayer(object, layer);
    }

    // Included children that shared the object's layer follow it.
    static void MoveToLayer(Object& object, int layer) {
        // Children go first, while the object still has its old layer to compare with. Moving from
        // 0 to 8 takes a child on 0 along, but leaves a child on 5 and everything below it.
        for (const Ref<Object>& child : object.Children()) {
            if (child->Layer() == object.Layer()) MoveToLayer(*child, layer);
        }
        object.SetLayer(layer);
    }

    // Without `at` a new child is made, named after the last part of `from` unless it has a name.
    // With `at` it is an object that the parent already has, from the base or from an earlier
    // element.
    static Object& ChildFor(Object& parent, const Node& element) {
        if (!element.Has("at")) {
            const std::string base = element.Get("from", "Object");
            return *Object::Create(element.Get("name", base.substr(base.rfind('/') + 1)), parent);
        }
        const std::string path = element.Get("at");
        Ref<Object> child = parent.Find(path);
        if (!child) child = parent.FindDescendant(path);
        if (!child) element.FailAttribute("at", "finds nothing at \"" + path + "\"");
        child->SetName(element.Get("name", child->Name()));
        return *child;
    }

    void ApplyComponent(Object& object, const Node& element, std::vector<Ref<Component>>& inherited) {
        const ComponentType* type = FindComponentType(element.name);
        if (!type) element.Fail("<" + element.name + "> is neither a component nor a macro");
        Ref<Component> component;
        for (Ref<Component>& candidate : inherited) {
            // Each inherited component is taken once, as moving it out empties its place. If the
            // base has one of a kind and the element lists two, the first changes that one and the
            // second adds another.
            if (!component && candidate && &candidate->Type() == type) component = std::move(candidate);
        }
        if (!component) component = object.AddComponent(*type);
        component->SetEnabled(element.Get("enabled", component->Enabled()));

        // A component seen before keeps its index, and a new one gets the index that push_back is
        // about to fill.
        const auto [entry, isNew] = mIndexOf.emplace(component.Get(), mComponents.size());
        if (isNew) mComponents.push_back({component, {}});
        mComponents[entry->second].elements.push_back(&element);
    }

    static void ReadFields(const Authored& authored) {
        Fields fields;
        authored.component->Describe(fields);
        FieldReader reader(authored.component->Owner());
        // Later elements overwrite what earlier ones set, so the base's values yield to the
        // overriding ones.
        for (const Node* element : authored.elements) reader.Read(*element, fields, {"enabled"});
        for (const detail::FieldSlot& slot : fields.Slots()) {
            // A required field may come from any of the elements, as an attribute or a child, so a
            // base can leave it to the templates that include it.
            bool given = !slot.required;
            for (const Node* element : authored.elements)
                given = given || element->Has(slot.name) || element->FindChild(slot.name);
            if (!given) authored.elements.back()->FailAttribute(slot.name, "is missing");
        }
    }

    const Node* mRoot = nullptr;
    // A plain template builds every model in it, its bases' included, without chamfers and with coarser curves.
    bool mPlain = false;
    std::list<Node> mIncluded;
    std::vector<Authored> mComponents;
    std::map<const Component*, size_t> mIndexOf;
    int mIncludeDepth = 0;
};

}  // namespace

bool detail::RegisterTemplateElement(const char* name, TemplateElementBuilder build) {
    // False if the name is already taken, in which case the first builder stays.
    return ElementBuilders().emplace(name, build).second;
}

Ref<Object> detail::BuildTemplate(const Node& definition) {
    Object& root = Lifecycle::Get().CreateTemplateRoot();
    try {
        TemplateBuilder().Build(root, definition);
    } catch (...) {
        // A half-built tree must not stay behind when the definition turns out to be broken.
        DestroyNow(root);
        throw;
    }
    return root;
}

}  // namespace zy
