/*
 * Loads XML with pugixml and copies it into Nodes that own their strings, since the pugixml
 * document is gone when Parse returns. A Converter turns byte offsets into line numbers, both for
 * parse errors and for every element. Lookups on a Node are linear searches, and its complaints
 * all end in Fail, which throws ContentError.
 */
#include "engine/assets/node.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "base/text.h"

namespace zy {
namespace {

// The file name is held once and shared by all nodes made here, which keep it alive after the
// converter is gone.
class Converter {
public:
    Converter(std::string_view xml, std::string fileName)
        : mFile(std::make_shared<const std::string>(std::move(fileName))) {
        for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1))
            mLineEnds.push_back(at);
    }

    Node Located(ptrdiff_t offset) const {
        Node node;
        node.file = mFile;
        node.line =
            1 + static_cast<int>(std::lower_bound(mLineEnds.begin(), mLineEnds.end(), offset) - mLineEnds.begin());
        return node;
    }

    Node Convert(pugi::xml_node element) const {
        Node node = Located(element.offset_debug());
        node.name = element.name();
        for (const pugi::xml_attribute attribute : element.attributes()) {
            // pugixml accepts repeated attributes, so they are caught here; otherwise Find would
            // quietly return the first.
            if (node.Has(attribute.name())) node.FailAttribute(attribute.name(), "is given twice");
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : element.children()) {
            if (child.type() == pugi::node_element) {
                node.children.push_back(Convert(child));
            } else {
                // Pieces of text before, between and after child elements are joined into one
                // string.
                node.text += child.value();
            }
        }
        return node;
    }

private:
    std::shared_ptr<const std::string> mFile;
    std::vector<ptrdiff_t> mLineEnds;
};

}  // namespace

Node Node::Parse(std::string_view xml, std::string fileName) {
    // Made before loading, because a parse error needs it to find its line.
    const Converter converter(xml, std::move(fileName));
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) converter.Located(result.offset).Fail(result.description());
    return converter.Convert(document.document_element());
}

const std::string* Node::Find(std::string_view attribute) const {
    for (const Attribute& candidate : attributes) {
        if (candidate.name == attribute) return &candidate.value;
    }
    return nullptr;
}

const Node* Node::FindChild(std::string_view childName) const {
    for (const Node& child : children) {
        if (child.name == childName) return &child;
    }
    return nullptr;
}

void Node::Set(std::string_view attribute, std::string value) {
    if (const std::string* present = Find(attribute)) {
        // Find is const and so returns a const pointer, but this method is not, so the node may be
        // written to.
        const_cast<std::string&>(*present) = std::move(value);
    } else {
        attributes.push_back({std::string(attribute), std::move(value)});
    }
}

void Node::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (const Attribute& attribute : attributes) {
        if (Contains(known, attribute.name)) continue;
        FailAttribute(attribute.name, "is unknown: it takes " + Join({known.begin(), known.end()}, ", "));
    }
}

// A node that was not made by Parse or given a file has a null one here.
std::string Node::Where() const { return fmt::format("{}:{}", file ? *file : "<unknown>", line); }

void Node::Fail(std::string_view what) const { throw ContentError(fmt::format("{}: {}", Where(), what)); }

// `what` has to continue the sentence, as in: hud.xml:12: "count" of <Repeat> is missing.
void Node::FailAttribute(std::string_view attribute, std::string_view what) const {
    Fail(fmt::format("\"{}\" of <{}> {}", attribute, name, what));
}

}  // namespace zy
