// The content, by case-sensitive resource path and type. Every XML file under the content folder whose root is
// <Resources> may define any number of them; each is built on first use and then cached.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/ref.h"
#include "engine/assets/node.h"

namespace zy {

class Object;

// <Text path="..." file="some/file.txt"/>, or with the text inside the element.
struct TextAsset {
    std::string text;
};

namespace detail {

using AssetBuilder = std::function<std::shared_ptr<void>(const Node&)>;
using AssetFinder = std::function<std::shared_ptr<void>(std::string_view path)>;

std::shared_ptr<void> LoadAsset(const std::type_info& type, std::string_view path, bool logMissing);
bool RegisterAssetElement(const char* element, const std::type_info& type, AssetBuilder build);
bool RegisterAssetFinder(const std::type_info& type, AssetFinder find);

}  // namespace detail

namespace Resources {

// Reads the XML files of the content folder. The files that the build makes from the content are looked for in
// `builtFolder`: beside the content itself when none is given, as in an installed game. Throws ContentError.
void Open(const std::string& folder, const std::string& builtFolder = {});
// Adds the resources of a document, as tests do for their fixtures. A path defined before is replaced.
void Define(std::string_view xml, std::string fileName = "<inline>");
// Forgets every Define and every cached asset, but for the templates of the content, as a new run finds the content.
void ForgetDefined();

// A missing or broken resource is logged as an error and gives none.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::LoadAsset(typeid(T), path, true));
}
// For code that probes: a missing one gives none in silence.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(detail::LoadAsset(typeid(T), path, false));
}

// A template's objects, to read or to instantiate.
Ref<Object> LoadTemplate(std::string_view path);
Ref<Object> TryLoadTemplate(std::string_view path);

// Drops the cached assets that nothing else uses.
void UnloadUnused();

// The definition <element path="...">, with macros, repeats and parameters expanded. Throws ContentError.
std::optional<Node> Definition(std::string_view element, std::string_view path);
// The paths defined by that kind of element that start so, sorted.
std::vector<std::string> Paths(std::string_view element, std::string_view prefix = {});
// Builds everything that is defined, and returns the errors.
std::vector<std::string> CheckAll();

// Plain files, by their path under the content folder.
std::string FullPath(std::string_view relativePath);
std::optional<std::string> ReadFile(std::string_view relativePath);
// A file that the build made from the content, by its path under the folder of those.
std::optional<std::string> ReadBuiltFile(std::string_view relativePath);
// At any depth under the folder, sorted.
std::vector<std::string> ListFiles(std::string_view relativeFolder, std::string_view extension);

}  // namespace Resources
}  // namespace zy

// In a .cpp: <Element path="..."> defines a `Type`, built by `std::shared_ptr<Type> function(const Node&)`.
#define ZY_ASSET(Element, Type, function)               \
    [[maybe_unused]] static const bool asset##Element = \
        zy::detail::RegisterAssetElement(#Element, typeid(Type), function)

// In a .cpp: for paths that no element defines, `std::shared_ptr<Type> function(std::string_view path)` is asked.
#define ZY_ASSET_FINDER(Type, function) \
    [[maybe_unused]] static const bool finder##function = zy::detail::RegisterAssetFinder(typeid(Type), function)
