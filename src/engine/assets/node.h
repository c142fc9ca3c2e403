// An XML element that remembers where it was written, so that every complaint can name file and line.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/values.h"

namespace zy {

// Its message reads "file:line: what".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Node {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Node> children;
    std::string text;
    std::shared_ptr<const std::string> file;
    int line = 0;

    // The root element of a document, as written. Throws ContentError.
    static Node Parse(std::string_view xml, std::string fileName);

    bool Has(std::string_view attribute) const { return Find(attribute); }
    const std::string* Find(std::string_view attribute) const;
    // The first child element of that name.
    const Node* FindChild(std::string_view childName) const;
    void Set(std::string_view attribute, std::string value);

    // A missing or malformed attribute fails.
    template <class T = std::string>
    T Get(std::string_view attribute) const {
        if (!Has(attribute)) FailAttribute(attribute, "is missing");
        return Get(attribute, T{});
    }
    template <class T>
    T Get(std::string_view attribute, T value) const {
        try {
            if (const std::string* written = Find(attribute)) ReadValue(*written, value);
        } catch (const std::invalid_argument& error) {
            FailAttribute(attribute, error.what());
        }
        return value;
    }
    std::string Get(std::string_view attribute, const char* fallback) const {
        return Get(attribute, std::string(fallback));
    }

    // Fails on any other attribute: a misspelt one must not pass in silence.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    std::string Where() const;
    [[noreturn]] void Fail(std::string_view what) const;
    [[noreturn]] void FailAttribute(std::string_view attribute, std::string_view what) const;
};

}  // namespace zy
