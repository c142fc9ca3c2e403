// What a component tells the engine about itself in Describe. The same list reads a template, copies an instance
// and finds a method by name:
//
//     void Mine::Describe(Fields& f) {
//         f("ArmSeconds", ArmSeconds);             // ArmSeconds="0.5"
//         f("Blinker", Blinker).Required();        // a Ref: Blinker="Body/Light", "." or "../Other"
//         f("Blast", Blast);                       // a Ref<Object> to a template: Blast="@ZY2_Effect/Blast"
//         f("Sound", Sound);                       // a shared_ptr to an asset, by resource path
//         f("Lamps", Lamps);                       // a list: Lamps="A; B; C" (numbers may also go by spaces)
//         f("Wave", Waves);                        // records with a Describe of their own: <Wave .../> children
//         f.Method("Arm", [this] { Arm(); });      // for Object::Call and Callback
//     }
//
// A subclass calls its base's Describe first.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/enum_names.h"
#include "engine/assets/resources.h"
#include "engine/assets/values.h"
#include "engine/core/object.h"

namespace zy {

// A method bound by name in a template: "../Page:UnlockButtons", or just "UnlockButtons" on the same object.
struct Callback {
    Ref<Object> target;
    std::string method;

    explicit operator bool() const { return target && !method.empty(); }
    void operator()(const std::any& argument = {}) const;
};

class FieldReader;
class FieldCopier;

namespace detail {

// How one type of field is read from text and copied.
struct FieldCodec {
    void (*read)(void* field, std::string_view text, FieldReader& reader);
    void (*copy)(void* field, const void* source, const FieldCopier& copier);
    // Only for a record or a list of them, which are read from child elements.
    void (*describeRecord)(void* field, Fields& fields);
};

struct FieldSlot {
    std::string_view name;
    void* field;
    const FieldCodec* codec;
    bool required = false;
};

template <class T>
const FieldCodec& CodecOf();

}  // namespace detail

class Fields {
public:
    // Collects the fields.
    Fields() = default;
    // Calls a method.
    Fields(std::string_view method, const std::any& argument) : mMethod(method), mArgument(&argument) {}

    // The name must be a literal.
    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        Add(name, &field, detail::CodecOf<T>());
        return *this;
    }

    // A template that leaves the last field out is an error.
    void Required();

    // The handler takes nothing, or the call's argument as a `const std::any&`.
    template <class Handler>
    void Method(std::string_view name, Handler handler) {
        if (!mArgument || name != mMethod) return;
        if constexpr (std::is_invocable_v<Handler>) {
            handler();
        } else {
            handler(*mArgument);
        }
    }

    const std::vector<detail::FieldSlot>& Slots() const { return mSlots; }

private:
    void Add(std::string_view name, void* field, const detail::FieldCodec& codec);

    std::vector<detail::FieldSlot> mSlots;
    std::string_view mMethod;
    const std::any* mArgument = nullptr;
};

// Resolves the references in a template's text. Everything here throws std::invalid_argument on bad text.
class FieldReader {
public:
    // Paths start from `origin`; without one, only "@" references resolve.
    explicit FieldReader(Ref<Object> origin = nullptr) : mOrigin(std::move(origin)) {}

    // None for an empty path.
    Ref<Object> ObjectAt(std::string_view path) const;
    // Reads an element's attributes and record children into the fields. Throws ContentError.
    void Read(const Node& node, const Fields& fields, std::initializer_list<std::string_view> ignored = {});

    static std::vector<std::string> ListItems(std::string_view text, bool numbers);
    [[noreturn]] static void Missing(std::string_view what, std::string_view path, const std::type_info& type);

private:
    Ref<Object> mOrigin;
};

// Copies fields, leading references into a copied subtree to the copy.
class FieldCopier {
public:
    void Map(const Referable& source, Referable& copy) { mCopies.emplace(&source, &copy); }
    Referable* Mapped(Referable* source) const;
    void Copy(const Fields& to, const Fields& from) const;

private:
    std::unordered_map<const Referable*, Referable*> mCopies;
};

// Fills a record that has a Describe from an element, outside any template.
template <class Record>
void ReadRecord(const Node& node, Record& record, std::initializer_list<std::string_view> ignored = {}) {
    Fields fields;
    record.Describe(fields);
    FieldReader().Read(node, fields, ignored);
}

namespace detail {

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

// Plain values. To add a type, give it a ReadValue overload.
template <class T>
struct Field {
    static void Read(T& field, std::string_view text, FieldReader&) { ReadValue(text, field); }
    static void Copy(T& field, const T& source, const FieldCopier&) { field = source; }
};

template <class T>
struct Field<Ref<T>> {
    static void Read(Ref<T>& field, std::string_view text, FieldReader& reader) {
        const Ref<Object> object = reader.ObjectAt(text);
        if constexpr (std::is_same_v<T, Object>) {
            field = object;
        } else {
            field = object ? object->GetComponent<T>() : nullptr;
            if (object && !field) FieldReader::Missing("component", text, typeid(T));
        }
    }
    static void Copy(Ref<T>& field, const Ref<T>& source, const FieldCopier& copier) {
        field = static_cast<T*>(copier.Mapped(source.Get()));
    }
};

template <class T>
struct Field<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, std::string_view text, FieldReader&) {
        field = text.empty() ? nullptr : Resources::TryLoad<std::remove_const_t<T>>(text);
        if (!field && !text.empty()) FieldReader::Missing("resource", text, typeid(T));
    }
    static void Copy(std::shared_ptr<T>& field, const std::shared_ptr<T>& source, const FieldCopier&) {
        field = source;
    }
};

template <>
struct Field<Callback> {
    static void Read(Callback& field, std::string_view text, FieldReader& reader);
    static void Copy(Callback& field, const Callback& source, const FieldCopier& copier);
};

template <Record T>
struct Field<T> {
    static void Describe(T& field, Fields& fields) { field.Describe(fields); }
    static void Copy(T& field, const T& source, const FieldCopier& copier) {
        Fields to, from;
        field.Describe(to);
        const_cast<T&>(source).Describe(from);
        copier.Copy(to, from);
    }
};

template <class T>
struct Field<std::vector<T>> {
    static void Describe(std::vector<T>& field, Fields& fields) requires Record<T> {
        field.emplace_back().Describe(fields);
    }
    static void Read(std::vector<T>& field, std::string_view text, FieldReader& reader) {
        field.clear();
        for (const std::string& item : FieldReader::ListItems(text, std::is_arithmetic_v<T>)) {
            T value{};
            Field<T>::Read(value, item, reader);
            field.push_back(std::move(value));
        }
    }
    static void Copy(std::vector<T>& field, const std::vector<T>& source, const FieldCopier& copier) {
        field.clear();
        for (const T& item : source) {
            T value{};
            Field<T>::Copy(value, item, copier);
            field.push_back(std::move(value));
        }
    }
};

template <class T, size_t N>
struct Field<std::array<T, N>> {
    static void Read(std::array<T, N>& field, std::string_view text, FieldReader& reader) {
        const std::vector<std::string> items = FieldReader::ListItems(text, std::is_arithmetic_v<T>);
        if (items.size() != N) throw std::invalid_argument("needs " + std::to_string(N) + " items");
        for (size_t i = 0; i < N; ++i) Field<T>::Read(field[i], items[i], reader);
    }
    static void Copy(std::array<T, N>& field, const std::array<T, N>& source, const FieldCopier& copier) {
        for (size_t i = 0; i < N; ++i) Field<T>::Copy(field[i], source[i], copier);
    }
};

template <class T>
const FieldCodec& CodecOf() {
    static constexpr auto COPY = [](void* field, const void* source, const FieldCopier& copier) {
        Field<T>::Copy(*static_cast<T*>(field), *static_cast<const T*>(source), copier);
    };
    if constexpr (requires(T & field, Fields & fields) { Field<T>::Describe(field, fields); }) {
        static constexpr FieldCodec CODEC{
            nullptr, COPY, [](void* field, Fields& fields) { Field<T>::Describe(*static_cast<T*>(field), fields); }};
        return CODEC;
    } else {
        static constexpr FieldCodec CODEC{[](void* field, std::string_view text, FieldReader& reader) {
                                              Field<T>::Read(*static_cast<T*>(field), text, reader);
                                          },
                                          COPY, nullptr};
        return CODEC;
    }
}

}  // namespace detail
}  // namespace zy
