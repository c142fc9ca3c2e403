/*
 * Gathers named sprites from SVG files and from photos of templates or scenes, and hands each out
 * as a size with a function that draws it. The first lookup by a name, or the first call of Names,
 * loads everything through Loaded; AddFile and AddSprite then only record sprites. The SVG text is
 * put together by SvgFile when a draw function runs. By then all files are known, so a sprite may
 * use symbols from a file that was read after its own.
 */
#include "gui/drawing/sprite_library.h"

#include <filesystem>
#include <map>

#include "base/log.h"
#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/render/studio.h"

namespace zy::gui {
namespace {

// The fixed scale of a sprite marked data-soft: the atlas makes it at its natural size however
// large it is shown. Zero leaves the choice to the atlas.
constexpr float SOFT_SCALE = 1;
constexpr int DEEPEST_USE = 16;

// One SVG file. The rasteriser knows neither <symbol> nor <use>, so each sprite is written out as a plain picture.
class SvgFile {
public:
    // The index points into mRoot, so an SvgFile must stay where it was built. AddFile makes it in
    // shared memory and passes only the pointer on.
    explicit SvgFile(Node root) : mRoot(std::move(root)) { Index(mRoot); }

    const Node& Root() const { return mRoot; }
    std::string PictureOf(const Node& sprite) const;

private:
    void Index(const Node& node);
    void Write(const Node& node, std::string& out, int useDepth) const;
    void WriteUsed(const Node& use, std::string& out, int useDepth) const;

    Node mRoot;
    std::map<std::string, const Node*> mById;
    std::vector<const Node*> mGradients;
};

// The transparent comparison lets Find look up a string_view without making a string.
struct Library {
    std::map<std::string, SpriteSource, std::less<>> sprites;
    // For a <use> of a symbol in another file.
    std::map<std::string, std::pair<const SvgFile*, const Node*>> symbols;
};

// The bare store, without loading. Code that runs during the load must use this one, since Loaded
// would enter its own unfinished initialisation.
Library& Shelves() {
    static Library library;
    return library;
}

Rect ViewBoxOf(const Node& sprite) {
    if (sprite.Has("viewBox")) return sprite.Get<Rect>("viewBox");
    return {0, 0, sprite.Get<float>("width"), sprite.Get<float>("height")};
}

// A gradient's plain numbers are fractions of its shape, which the rasteriser understands only as percentages.
std::string ValueOf(const Node& node, const Node::Attribute& attribute) {
    constexpr std::array<std::string_view, 9> PLACES{"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    // With userSpaceOnUse the numbers are coordinates and stay as they are. Otherwise an x2 of 0.5
    // becomes 50%, and a value that does not parse as a number is passed on unchanged.
    const bool isRelative = node.name.ends_with("Gradient") && node.Get("gradientUnits", "") != "userSpaceOnUse";
    const std::optional<float> fraction =
        isRelative && Contains(PLACES, attribute.name) ? ParseFloat(attribute.value) : std::nullopt;
    return fraction ? FloatText(*fraction * 100) + "%" : attribute.value;
}

void SvgFile::Index(const Node& node) {
    // The last of several nodes with the same id wins.
    if (const std::string* id = node.Find("id")) mById[*id] = &node;
    if (node.name.ends_with("Gradient")) mGradients.push_back(&node);
    for (const Node& child : node.children) Index(child);
}

void SvgFile::WriteUsed(const Node& use, std::string& out, int useDepth) const {
    const std::string link = use.Has("href") ? use.Get("href") : use.Get("xlink:href");
    const std::string id = link.substr(link.starts_with('#') ? 1 : 0);
    // The place given by x and y. The other attributes of the <use>, such as a transform, are on
    // the group that Write has opened round this one.
    out += fmt::format("<g transform=\"translate({} {})\">", use.Get("x", 0.0f), use.Get("y", 0.0f));
    // An id in the same file goes before a sprite of that name elsewhere. Other files are searched
    // by sprite name, so an alias or the name of a one-sprite file works too.
    if (const auto own = mById.find(id); own != mById.end()) {
        Write(*own->second, out, useDepth + 1);
    } else if (const auto other = Shelves().symbols.find(id); other != Shelves().symbols.end()) {
        const auto [file, sprite] = other->second;
        // PictureOf has written only the gradients of its own file, so those that the borrowed
        // symbol may refer to must come along.
        for (const Node* gradient : file->mGradients) file->Write(*gradient, out, useDepth);
        // Written by its own file, so that any <use> inside it looks among that file's ids first.
        file->Write(*sprite, out, useDepth + 1);
    } else {
        use.Fail("uses the unknown shape " + link);
    }
    out += "</g>";
}

void SvgFile::Write(const Node& node, std::string& out, int useDepth) const {
    // Only a step through a <use> counts, not plain nesting. Without the limit, a shape that uses
    // itself would recurse without end.
    if (useDepth > DEEPEST_USE) node.Fail("uses itself");
    const bool isUse = node.name == "use";
    const std::string element = isUse || node.name == "symbol" || node.name == "svg" ? "g" : node.name;
    out += "<" + element;
    for (const Node::Attribute& attribute : node.attributes)
        out += fmt::format(" {}=\"{}\"", attribute.name, ValueOf(node, attribute));
    out += ">";

    if (isUse) WriteUsed(node, out, useDepth);
    for (const Node& child : node.children) {
        // Gradients have been written at the front of the picture, and what stands in <defs> shows
        // only where a <use> asks for it.
        if (child.name != "defs" && !child.name.ends_with("Gradient")) Write(child, out, useDepth);
    }
    out += "</" + element + ">";
}

std::string SvgFile::PictureOf(const Node& sprite) const {
    const Rect box = ViewBoxOf(sprite);
    // Write turns the sprite itself into a plain group, on which a viewBox has no effect, so the
    // box must stand on this outer element. A box of 10 20 64 32 gives a width of 64 and a height
    // of 32.
    std::string out = fmt::format("<svg width=\"{2}\" height=\"{3}\" viewBox=\"{0} {1} {2} {3}\">", box.x, box.y,
                                  box.width, box.height);
    for (const Node* gradient : mGradients) Write(*gradient, out, 0);
    Write(sprite, out, 0);
    return out + "</svg>";
}

void AddSprite(const std::string& name, const std::shared_ptr<const SvgFile>& file, const Node& sprite) {
    const Rect box = ViewBoxOf(sprite);
    // The atlas and the painter divide by the size.
    if (box.width <= 0 || box.height <= 0) sprite.Fail("has no size");
    SpriteSource source{{box.width, box.height},
                        sprite.Get("data-border", Vector4{}),
                        sprite.Get("data-soft", false) ? SOFT_SCALE : 0,
                        [file, &sprite](int width, int height) {
                            std::optional<Image> image = Image::FromSvg(file->PictureOf(sprite), width, height);
                            if (!image) sprite.Fail("cannot be drawn");
                            return std::move(*image);
                        }};
    // The first sprite of a name stays.
    if (!Shelves().sprites.emplace(name, std::move(source)).second) sprite.Fail("is a second sprite named " + name);
    Shelves().symbols[name] = {file.get(), &sprite};
}

void AddFile(const std::string& path) {
    const auto file = std::make_shared<const SvgFile>(Node::Parse(Resources::ReadFile(path).value_or(""), path));
    // A symbol without a viewBox is no sprite, only a shape for a <use> in the same file.
    const auto isSprite = [](const Node& node) { return node.name == "symbol" && node.Has("viewBox"); };
    bool isSheet = false;
    for (const Node& child : file->Root().children) {
        if (!isSprite(child)) continue;
        isSheet = true;
        AddSprite(child.Get("id"), file, child);
        // Each further name gets a SpriteSource of its own. The atlas goes by the address of the
        // source, so it draws and stores an alias separately.
        for (const std::string& alias : SplitWords(child.Get("data-also", ""))) AddSprite(alias, file, child);
    }
    // Named after the file without folder or extension: icons/arrow.svg becomes arrow.
    if (!isSheet) AddSprite(std::filesystem::path(path).stem(), file, file->Root());
}

// <SpritePhoto path="weapons_1" of="a template or scene" size="192 96" yaw="90" pitch="10" zoom="1"/>
std::shared_ptr<SpriteSource> BuildPhoto(const Node& node) {
    node.AllowOnly({"path", "of", "size", "yaw", "pitch", "zoom"});
    // The attributes are read now and copied, so the function does not need the node later. The
    // studio is built only when the photo is drawn.
    const auto draw = [subject = node.Get("of"), yaw = node.Get("yaw", 30.0f), pitch = node.Get("pitch", 10.0f),
                       zoom = node.Get("zoom", 1.0f)](int width, int height) {
        Studio studio(subject);
        studio.Frame(studio.SubjectBounds(), static_cast<float>(width) / static_cast<float>(height), yaw, pitch, zoom);
        return studio.Photograph(width, height);
    };
    return std::make_shared<SpriteSource>(SpriteSource{node.Get<Vector2>("size"), {}, 0, draw});
}

void AddEverything() {
    for (const std::string& path : Resources::ListFiles("sprites", ".svg")) {
        // Caught file by file, so that one bad file does not stop the rest. Sprites it had added
        // before the error stay.
        try {
            AddFile(path);
        } catch (const ContentError& error) {
            LogError(error.what());
        }
    }
    for (const std::string& name : Resources::Paths("SpritePhoto")) {
        // Photos come after the SVG files, and one with the same name as a sprite takes its place.
        if (const auto photo = Resources::Load<SpriteSource>(name)) Shelves().sprites[name] = *photo;
    }
}

const Library& Loaded() {
    // The static makes the load run once, on the first call.
    [[maybe_unused]] static const bool once = (AddEverything(), true);
    return Shelves();
}

}  // namespace

ZY_ASSET(SpritePhoto, SpriteSource, BuildPhoto);

// The pointer stays good and unique to the name: map entries do not move, and nothing is added
// after the load. The atlas relies on this for its keys. An empty name gives none without starting
// the load.
const SpriteSource* SpriteLibrary::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    const auto found = Loaded().sprites.find(name);
    return found == Loaded().sprites.end() ? nullptr : &found->second;
}

// In the order of the map, sorted by name, with the aliases and photos among them.
std::vector<std::string> SpriteLibrary::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Loaded().sprites) names.push_back(entry.first);
    return names;
}

}  // namespace zy::gui
