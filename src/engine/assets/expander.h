// Macros, repeats, conditions and constants: what every kind of content file may use to say a thing once.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/node.h"

namespace zy {

class Expander {
public:
    // The parameters in force at some place in a file.
    struct Scope;
    using ScopePtr = std::shared_ptr<const Scope>;
    using Visitor = std::function<void(const Node& element, const ScopePtr& scope)>;

    // Takes a document's <Macro>s and <Constants>. The document must outlive the expander.
    void Declare(const Node& document, bool replace);

    // Visits the elements that a node's children stand for, without expanding those elements themselves.
    void VisitChildren(const Node& parent, const ScopePtr& scope, const Visitor& visit) const;
    Node Expand(const Node& element, const ScopePtr& scope) const;
    std::string ExpandAttribute(const Node& element, const Node::Attribute& attribute, const ScopePtr& scope) const;

private:
    void VisitRepeat(const Node& repeat, const ScopePtr& scope, const Visitor& visit) const;
    void VisitMacro(const Node& macro, const Node& call, const ScopePtr& scope, const Visitor& visit) const;
    ScopePtr WithLet(const Node& let, const ScopePtr& scope) const;
    bool Holds(const Node& element, const ScopePtr& scope) const;
    const std::string* Lookup(std::string_view name, const Scope* scope) const;

    std::map<std::string, const Node*, std::less<>> mMacros;
    std::map<std::string, std::string, std::less<>> mConstants;
};

}  // namespace zy
