/*
 * Indexes the XML definitions of the content and builds assets from them on demand. Open and
 * Define parse documents, declare them to the expander and index their elements by name and path;
 * nothing is built at that point. A load passes through LoadAsset, Cached and Build, which expands
 * the definition and hands it to the builder registered for the asked type. All of it shares one
 * Library, whose index points into the nodes of its own document lists, so those nodes must
 * outlive the index.
 */
#include "engine/assets/resources.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <map>
#include <set>
#include <typeindex>

#include "base/files.h"
#include "base/log.h"
#include "engine/assets/expander.h"
#include "engine/assets/templates.h"

namespace zy {
namespace {

struct Kind {
    std::string element;
    std::type_index type;
    detail::AssetBuilder build;
};

// The element belongs to a document of the Library, and the scope is what Expand needs to fill it
// in again later.
struct Written {
    const Node* element;
    Expander::ScopePtr scope;
};

using AssetKey = std::pair<std::type_index, std::string>;

struct Library {
    std::string folder;
    std::string builtFolder;
    // Lists, because `definitions` keeps pointers to nodes inside the documents, and adding to or
    // splicing a list never moves its items.
    std::list<Node> documents;
    std::list<Node> defined;  // by Define
    // Paths alone, without the element, so a path in here counts for every type of asset.
    std::set<std::string, std::less<>> definedPaths;
    Expander expander;
    std::map<std::string, std::map<std::string, Written, std::less<>>, std::less<>> definitions;  // by element, path
    std::vector<Kind> kinds;
    std::multimap<std::type_index, detail::AssetFinder> finders;
    std::map<AssetKey, std::shared_ptr<void>> cache;
    // What is being built at this moment, so that Cached notices an asset that needs itself.
    std::set<AssetKey> building;
};

// Never destroyed: assets may hold things that are gone by the time the program exits.
Library& TheLibrary() {
    // Made on first call, so registrations that run while other source files initialise their
    // statics find it ready in whatever order they come.
    static Library& library = *new Library;
    return library;
}

struct TemplateAsset {
    Ref<Object> root;
};

std::shared_ptr<TemplateAsset> BuildTemplateAsset(const Node& definition) {
    return std::make_shared<TemplateAsset>(TemplateAsset{detail::BuildTemplate(definition)});
}

std::shared_ptr<TextAsset> BuildText(const Node& definition) {
    definition.AllowOnly({"path", "file"});
    if (!definition.Has("file")) return std::make_shared<TextAsset>(TextAsset{definition.text});
    std::optional<std::string> text = Resources::ReadFile(definition.Get("file"));
    if (!text) definition.FailAttribute("file", "cannot be read");
    return std::make_shared<TextAsset>(TextAsset{std::move(*text)});
}

// Every document must have been declared to the expander before this runs. Without `replace` a
// second definition of a path fails; with it the later one wins.
void IndexDefinitions(const Node& document, bool replace) {
    Library& library = TheLibrary();
    library.expander.VisitChildren(document, nullptr, [&](const Node& element, const Expander::ScopePtr& scope) {
        const std::string path = library.expander.ExpandAttribute(element, {"path", element.Get("path")}, scope);
        // A new entry starts with a null element, which tells a first definition from a repeated
        // one.
        Written& written = library.definitions[element.name][path];
        if (written.element && !replace)
            element.Fail("\"" + path + "\" is also defined at " + written.element->Where());
        written = {&element, scope};
        if (replace) library.definedPaths.insert(path);
        // Cached looks in the cache first, so an old asset would hide the new definition. Entries
        // of every type at that path go; whoever still holds one keeps it.
        if (replace) std::erase_if(library.cache, [&](const auto& entry) { return entry.first.second == path; });
    });
}

// Definitions come before finders. Once one is found its builder alone decides, and no finder is
// asked even if it returns null. Null otherwise means that nobody knows the path.
std::shared_ptr<void> Build(std::type_index type, std::string_view path) {
    Library& library = TheLibrary();
    for (const Kind& kind : library.kinds) {
        if (kind.type != type) continue;
        if (const std::optional<Node> definition = Resources::Definition(kind.element, path))
            return kind.build(*definition);
    }
    // Finders of one type are asked in the order they were registered, and the first that returns
    // something wins.
    for (auto [finder, end] = library.finders.equal_range(type); finder != end; ++finder) {
        if (std::shared_ptr<void> asset = finder->second(path)) return asset;
    }
    return nullptr;
}

// Throws when the definition is broken.
std::shared_ptr<void> Cached(std::type_index type, std::string_view path) {
    Library& library = TheLibrary();
    const AssetKey key(type, path);
    if (const auto found = library.cache.find(key); found != library.cache.end()) return found->second;
    // If building A loads B and B loads A, the second request for A finds its key still here and
    // ends the loop.
    if (!library.building.insert(key).second) throw ContentError("it needs itself");
    std::shared_ptr<void> asset;
    try {
        asset = Build(type, path);
    } catch (...) {
        // Left in place, the key would make the next attempt complain of a loop instead of the
        // real error.
        library.building.erase(key);
        throw;
    }
    library.building.erase(key);
    // A miss is not stored, so the next request searches again and can find what was defined
    // since.
    if (asset) library.cache[key] = asset;
    return asset;
}

}  // namespace

ZY_ASSET(Template, TemplateAsset, BuildTemplateAsset);
ZY_ASSET(Text, TextAsset, BuildText);

// The border between exceptions and null for Load and TryLoad. `logMissing` silences only a
// missing asset: a broken one is logged either way.
std::shared_ptr<void> detail::LoadAsset(const std::type_info& type, std::string_view path, bool logMissing) {
    try {
        std::shared_ptr<void> asset = Cached(type, path);
        if (!asset && logMissing) LogError("missing resource \"{}\" ({})", path, TypeName(type));
        return asset;
    } catch (const std::exception& error) {
        LogError("{} (in \"{}\")", error.what(), path);
        return nullptr;
    }
}

bool detail::RegisterAssetElement(const char* element, const std::type_info& type, AssetBuilder build) {
    // Returning true only gives ZY_ASSET a value to initialise its static with.
    TheLibrary().kinds.push_back({element, type, std::move(build)});
    return true;
}

bool detail::RegisterAssetFinder(const std::type_info& type, AssetFinder find) {
    TheLibrary().finders.emplace(type, std::move(find));
    return true;
}

namespace Resources {

// Call it once: it indexes all documents held so far, so a second call would meet the paths of the
// first as duplicates.
void Open(const std::string& folder, const std::string& builtFolder) {
    Library& library = TheLibrary();
    if (!std::filesystem::is_directory(folder)) throw ContentError("there is no content folder at " + folder);
    // Set before the loop, since ListFiles and ReadFile resolve their paths against it.
    library.folder = folder;
    library.builtFolder = builtFolder.empty() ? folder : builtFolder;
    // Parsed into a local list first, so an error in one file leaves the library's documents as
    // they were.
    std::list<Node> documents;
    for (const std::string& file : ListFiles("", ".xml")) {
        Node document = Node::Parse(ReadFile(file).value_or(""), "content/" + file);
        if (document.name == "Resources") documents.push_back(std::move(document));
    }
    library.documents.splice(library.documents.end(), documents);
    // All documents are declared before any is indexed, so a file may rely on one that sorts after
    // it.
    for (const Node& document : library.documents) library.expander.Declare(document, false);
    for (const Node& document : library.documents) IndexDefinitions(document, false);
}

void Define(std::string_view xml, std::string fileName) {
    const Node& document = TheLibrary().defined.emplace_back(Node::Parse(xml, std::move(fileName)));
    if (document.name != "Resources") document.Fail("the root element must be <Resources>");
    TheLibrary().expander.Declare(document, true);
    IndexDefinitions(document, true);
}

// Rebuilds the index from the content's documents alone. `defined` is cleared last, after the
// expander and the index that refer to its nodes have been reset.
void ForgetDefined() {
    Library& library = TheLibrary();
    const std::set<std::string, std::less<>> paths = std::exchange(library.definedPaths, {});
    library.expander = {};
    library.definitions.clear();
    for (const Node& document : library.documents) library.expander.Declare(document, false);
    for (const Node& document : library.documents) IndexDefinitions(document, false);
    std::erase_if(library.cache, [&](const auto& entry) {
        // A template stays only if no Define touched its path. After a Define of "ui/button", a
        // cached template "ui/button" goes and "ui/panel" stays.
        return entry.first.first != typeid(TemplateAsset) || paths.contains(entry.first.second);
    });
    library.defined.clear();
}

Ref<Object> LoadTemplate(std::string_view path) {
    const std::shared_ptr<TemplateAsset> asset = Load<TemplateAsset>(path);
    return asset ? asset->root : nullptr;
}

Ref<Object> TryLoadTemplate(std::string_view path) {
    const std::shared_ptr<TemplateAsset> asset = TryLoad<TemplateAsset>(path);
    return asset ? asset->root : nullptr;
}

// Templates stay: they are small, and game code keeps Refs into them.
void UnloadUnused() {
    const auto isUnused = [](const auto& entry) {
        // A count of 1 is the cache's own pointer. An asset held by another cached one may have to
        // wait for the next call, because the entries are visited just once.
        return entry.second.use_count() == 1 && entry.first.first != typeid(TemplateAsset);
    };
    std::erase_if(TheLibrary().cache, isUnused);
}

std::optional<Node> Definition(std::string_view element, std::string_view path) {
    const Library& library = TheLibrary();
    const auto kind = library.definitions.find(element);
    if (kind == library.definitions.end()) return std::nullopt;
    const auto written = kind->second.find(path);
    if (written == kind->second.end()) return std::nullopt;
    // Expanded anew on each call, so the caller owns the result and may change it.
    return library.expander.Expand(*written->second.element, written->second.scope);
}

std::vector<std::string> Paths(std::string_view element, std::string_view prefix) {
    std::vector<std::string> paths;
    const auto kind = TheLibrary().definitions.find(element);
    if (kind == TheLibrary().definitions.end()) return paths;
    // The keys are sorted, so those with the prefix stand together: for "ui/" the loop starts at
    // "ui/button" and stops at "units/tank". An empty prefix gives them all.
    for (auto entry = kind->second.lower_bound(prefix); entry != kind->second.end() && entry->first.starts_with(prefix);
         ++entry) {
        paths.push_back(entry->first);
    }
    return paths;
}

// Calls Cached rather than LoadAsset, to collect the errors as exceptions instead of having them
// logged. What builds well stays in the cache.
std::vector<std::string> CheckAll() {
    std::vector<std::string> errors;
    const Library& library = TheLibrary();
    for (const auto& [element, paths] : library.definitions) {
        const auto kind = std::find_if(library.kinds.begin(), library.kinds.end(),
                                       [&](const Kind& k) { return k.element == element; });
        for (const auto& [path, written] : paths) {
            try {
                if (kind == library.kinds.end())
                    written.element->Fail("<" + element + "> is neither a macro nor a kind of resource");
                Cached(kind->type, path);
            } catch (const std::exception& error) {
                errors.push_back(fmt::format("{} (in \"{}\")", error.what(), path));
            }
        }
    }
    return errors;
}

std::string FullPath(std::string_view relativePath) { return TheLibrary().folder + "/" + std::string(relativePath); }

std::optional<std::string> ReadFile(std::string_view relativePath) { return zy::ReadFile(FullPath(relativePath)); }

std::optional<std::string> ReadBuiltFile(std::string_view relativePath) {
    const std::string& folder = TheLibrary().builtFolder;
    return folder.empty() ? std::nullopt : zy::ReadFile(folder + "/" + std::string(relativePath));
}

std::vector<std::string> ListFiles(std::string_view relativeFolder, std::string_view extension) {
    std::vector<std::string> files;
    std::error_code noSuchFolder;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(FullPath(relativeFolder), noSuchFolder)) {
        // Cuts off the content folder and its slash, not `relativeFolder`: with the content in
        // "data", listing "ui" gives "ui/a.xml" for "data/ui/a.xml".
        const std::string& path = entry.path().native();
        if (path.ends_with(extension) && entry.is_regular_file()) files.push_back(path.substr(FullPath("").size()));
    }
    // Directories are read in no fixed order, so sorting keeps the load order the same everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace Resources
}  // namespace zy
