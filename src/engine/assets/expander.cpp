/*
 * Turns written nodes into the elements they stand for. VisitChildren walks the children with a
 * chain of scopes, resolves the control elements and macro calls itself, and hands what is left to
 * a visitor; Expand is built on it and recurses through its own visitor. Declare has to come
 * first, because the walk looks up macros and constants in the maps it fills. Scopes are filled
 * before they are passed on and then shared as const, so a visitor may keep the one it is given.
 */
#include "engine/assets/expander.h"

#include "base/text.h"
#include "engine/assets/expression.h"

namespace zy {
namespace {

constexpr int MAX_MACRO_DEPTH = 48;
constexpr int MAX_REPEATS = 10'000;

}  // namespace

// One link in a chain that is searched from the inside out, so an inner name hides an outer one.
struct Expander::Scope {
    ScopePtr outer;
    std::vector<Node::Attribute> values;
    // Set on a macro's own scope: the call, whose children are its <Content/>.
    const Node* call = nullptr;
    // Kept apart from `outer` so that names of the caller stay invisible inside the macro, yet are
    // there again when its <Content/> is visited.
    ScopePtr callScope;
    int depth = 0;

    // The depth is carried over, so a Let or Repeat inside a macro does not restart the count that
    // stops endless recursion.
    static std::shared_ptr<Scope> Inside(const ScopePtr& outer) {
        auto scope = std::make_shared<Scope>();
        scope->outer = outer;
        scope->depth = outer ? outer->depth : 0;
        return scope;
    }
};

void Expander::Declare(const Node& document, bool replace) {
    for (const Node& child : document.children) {
        if (child.name == "Macro") {
            // A new id gets a null entry here, which is how the next line tells a first definition
            // from a second. The map keeps the node's address, not a copy.
            const Node*& macro = mMacros[child.Get("id")];
            if (macro && !replace) child.Fail("the macro " + child.Get("id") + " is also defined at " + macro->Where());
            macro = &child;
        } else if (child.name == "Constants") {
            for (const Node::Attribute& constant : child.attributes) {
                if (mConstants.contains(constant.name) && !replace)
                    child.FailAttribute(constant.name, "is defined twice");
                // Constants are worked out at once and stored as text. One may use those declared
                // before it, and replacing one later does not change others already computed from
                // it.
                mConstants[constant.name] = ExpandAttribute(child, constant, nullptr);
            }
        }
    }
}

// Constants come last, so any parameter or Let of the same name hides them. The result points into
// the scope or the map and is valid only as long as they are.
const std::string* Expander::Lookup(std::string_view name, const Scope* scope) const {
    for (; scope; scope = scope->outer.get()) {
        for (const Node::Attribute& value : scope->values) {
            if (value.name == name) return &value.value;
        }
    }
    const auto constant = mConstants.find(name);
    return constant == mConstants.end() ? nullptr : &constant->second;
}

std::string Expander::ExpandAttribute(const Node& element, const Node::Attribute& attribute,
                                      const ScopePtr& scope) const {
    if (attribute.value.find('$') == std::string::npos) return attribute.value;
    try {
        return Substitute(attribute.value, [&](std::string_view name) { return Lookup(name, scope.get()); });
    } catch (const std::invalid_argument& error) {
        // Rethrown as a content error, which adds the file, the line and the attribute to the bare
        // message.
        element.FailAttribute(attribute.name, error.what());
    }
}

bool Expander::Holds(const Node& element, const ScopePtr& scope) const {
    const std::string* condition = element.Find("if");
    return !condition || IsTruthy(ExpandAttribute(element, {"if", *condition}, scope));
}

Expander::ScopePtr Expander::WithLet(const Node& let, const ScopePtr& scope) const {
    ScopePtr result = scope;
    for (const Node::Attribute& attribute : let.attributes) {
        // Each attribute gets its own scope, so it can use those before it: a="2" b="${a*3}" makes
        // b six.
        const std::shared_ptr<Scope> inner = Scope::Inside(result);
        inner->values.push_back({attribute.name, ExpandAttribute(let, attribute, result)});
        result = inner;
    }
    return result;
}

void Expander::VisitChildren(const Node& parent, const ScopePtr& outer, const Visitor& visit) const {
    ScopePtr scope = outer;
    for (const Node& child : parent.children) {
        // The condition is tested before the kind of element is looked at, so "if" works alike on
        // control elements, macro calls and plain elements. It sees any Let among the earlier
        // siblings.
        if (child.name == "Macro" || child.name == "Constants" || !Holds(child, scope)) continue;
        if (child.name == "Let") {
            // Holds for the siblings that follow. The caller's scope is unchanged, so a Let inside
            // a Block ends with the Block.
            scope = WithLet(child, scope);
        } else if (child.name == "Repeat") {
            VisitRepeat(child, scope, visit);
        } else if (child.name == "Block") {
            VisitChildren(child, scope, visit);
        } else if (child.name == "Content") {
            // Steps out through Lets and Repeats to the nearest macro scope.
            const Scope* macro = scope.get();
            while (macro && !macro->call) macro = macro->outer.get();
            if (!macro) child.Fail("<Content/> belongs inside a macro");
            // Visited in the scope of the call, so a <Content/> among these children means that of
            // the macro around the call.
            VisitChildren(*macro->call, macro->callScope, visit);
        } else if (const auto macro = mMacros.find(child.name); macro != mMacros.end()) {
            VisitMacro(*macro->second, child, scope, visit);
        } else {
            visit(child, scope);
        }
    }
}

void Expander::VisitRepeat(const Node& written, const ScopePtr& scope, const Visitor& visit) const {
    // A copy with its attributes expanded once, before the first round; the children are still
    // taken from `written`.
    Node repeat{written.name, {}, {}, {}, written.file, written.line};
    for (const Node::Attribute& attribute : written.attributes)
        repeat.Set(attribute.name, ExpandAttribute(written, attribute, scope));
    repeat.AllowOnly({"count", "from", "index", "each", "item", "if"});

    const std::string list = repeat.Get("each", "");
    // A semicolon anywhere makes it the separator, so that items can contain spaces.
    const std::vector<std::string> items = HasText(list, ";") ? Split(list, ';') : SplitWords(list);
    const int count = repeat.Has("each") ? Count(items) : RoundToInt(repeat.Get<float>("count"));
    if (count > MAX_REPEATS) repeat.Fail("repeats too often");
    for (int i = 0; i < count; ++i) {
        // A blank item is skipped but still uses up its index: "a; ;b" runs with 0 and 2.
        if (!items.empty() && Trim(items[i]).empty()) continue;
        const std::shared_ptr<Scope> round = Scope::Inside(scope);
        round->values.push_back({repeat.Get("index", "i"), std::to_string(repeat.Get("from", 0) + i)});
        if (!items.empty()) round->values.push_back({repeat.Get("item", "item"), std::string(Trim(items[i]))});
        VisitChildren(written, round, visit);
    }
}

// A macro sees its own parameters and the constants, and nothing else of its caller.
void Expander::VisitMacro(const Node& macro, const Node& call, const ScopePtr& scope, const Visitor& visit) const {
    // It has no outer scope, which is what cuts the macro off from its caller's names.
    const auto inner = std::make_shared<Scope>();
    inner->call = &call;
    inner->callScope = scope;
    inner->depth = scope ? scope->depth + 1 : 1;
    if (inner->depth > MAX_MACRO_DEPTH) call.Fail("the macro " + call.name + " calls itself without end");

    for (const Node::Attribute& argument : call.attributes) {
        if (argument.name == "if") continue;
        if (!macro.Has(argument.name) || argument.name == "id") {
            call.FailAttribute(argument.name, "is not a parameter of the macro at " + macro.Where());
        }
        // Arguments are expanded in the caller's scope, where they were written.
        inner->values.push_back({argument.name, ExpandAttribute(call, argument, scope)});
    }
    for (const Node::Attribute& parameter : macro.attributes) {
        if (parameter.name == "id" || call.Has(parameter.name)) continue;
        // A parameter written as "?" has no default and must be given by the call.
        if (parameter.value == "?") call.FailAttribute(parameter.name, "is missing");
        // Defaults are expanded in the macro's own scope, so they can use the call's arguments and
        // the defaults before them.
        inner->values.push_back({parameter.name, ExpandAttribute(macro, parameter, inner)});
    }
    VisitChildren(macro, inner, visit);
}

Node Expander::Expand(const Node& element, const ScopePtr& scope) const {
    Node result{element.name, {}, {}, {}, element.file, element.line};
    result.text = ExpandAttribute(element, {"text", element.text}, scope);
    for (const Node::Attribute& attribute : element.attributes) {
        if (attribute.name == "if") continue;
        std::string value = ExpandAttribute(element, attribute, scope);
        // A value of "~" leaves the attribute out altogether, so a macro can pass on an optional
        // parameter without setting it.
        if (value != "~") result.attributes.push_back({attribute.name, std::move(value)});
    }
    VisitChildren(element, scope, [&](const Node& child, const ScopePtr& childScope) {
        // The child's own scope is needed here, since Lets, Repeats and macros may have added
        // names to it.
        result.children.push_back(Expand(child, childScope));
    });
    return result;
}

}  // namespace zy
