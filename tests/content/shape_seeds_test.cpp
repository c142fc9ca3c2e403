// Keeps the looks of the content's seeded shapes. A shape's variations follow the line it is written on, so a line put
// into the middle of a scene, kit or props file changes every rock and scattered row after it, which only a picture
// would show. The table beside this file holds each such shape's seed, by what it is rather than by where it is
// written; an element that is not in the table yet may be added freely.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include <fmt/core.h>

#include "base/build_info.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/resources.h"
#include "engine/render/model/shape_seeds.h"

namespace zy {
namespace {

constexpr const char* TABLE = "/tests/content/shape_seeds.txt";
constexpr const char* REFRESH = "ZY_REFRESH_SEEDS";
// The resources that hold models.
constexpr const char* HOLDERS[] = {"Template", "Scene", "SpritePhoto"};

// What an element is, whatever line it is written on: its kind, name and place, and, where siblings share those, its
// turn among them.
class Identities {
public:
    Identities(const Node& root, const std::string& label) { Name(root, label); }
    const std::string& Of(const Node& element) const { return mNames.at(&element); }

private:
    void Name(const Node& element, const std::string& label) {
        mNames[&element] = label;
        std::map<std::string, int> seen;
        for (const Node& child : element.children) {
            std::string step = child.name;
            if (child.Has("name")) step += "(" + child.Get("name") + ")";
            for (const char* place : {"pos", "position"}) {
                if (child.Has(place)) step += "@" + Replace(child.Get(place), " ", ",");
            }
            if (const int earlier = seen[step]++) step += "#" + std::to_string(earlier);
            Name(child, label + "/" + step);
        }
    }

    std::map<const Node*, std::string> mNames;
};

struct Seeded {
    uint32_t digest = 2166136261u;  // of the seeds of each time it is built, in order
    std::string where;              // file and line of the element now
};

void Mix(uint32_t& digest, int seed) {
    for (int shift = 0; shift < 32; shift += 8)
        digest = (digest ^ ((static_cast<uint32_t>(seed) >> shift) & 255)) * 16777619u;
}

void FindModels(const Node& element, const Identities& names, std::map<std::string, Seeded>& found) {
    if (element.name != "Model") {
        for (const Node& child : element.children) FindModels(child, names, found);
        return;
    }
    shape_seeds::ForEach(element, [&](const Node& shape, int seed) {
        if (!shape_seeds::Varies(shape)) return;
        Seeded& entry = found[names.Of(shape)];
        Mix(entry.digest, seed);
        entry.where = shape.Where();
    });
}

std::map<std::string, Seeded> SeededShapes() {
    std::map<std::string, Seeded> found;
    for (const char* holder : HOLDERS) {
        for (const std::string& path : Resources::Paths(holder)) {
            const std::optional<Node> definition = Resources::Definition(holder, path);
            FindModels(*definition, Identities(*definition, std::string(holder) + " " + path), found);
        }
    }
    return found;
}

std::string Hex(uint32_t digest) { return fmt::format("{:08x}", digest); }

// One line a shape: its identity, a tab and the digest of its seeds.
std::map<std::string, std::string> ReadTable(const std::string& text) {
    std::map<std::string, std::string> table;
    for (const std::string& line : Split(text, '\n')) {
        const size_t tab = line.rfind('\t');
        if (tab != std::string::npos) table[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return table;
}

TEST(ShapeSeeds, EverySeededShapeKeepsItsLook) {
    const std::map<std::string, Seeded> shapes = SeededShapes();
    ASSERT_GT(shapes.size(), 100u) << "the content's rocks and scattered rows were not found";
    const std::string tablePath = std::string(BuildInfo::SOURCE_FOLDER) + TABLE;
    if (std::getenv(REFRESH)) {
        std::ofstream out(tablePath);
        for (const auto& [identity, seeded] : shapes) out << identity << '\t' << Hex(seeded.digest) << '\n';
        GTEST_SKIP() << "wrote " << shapes.size() << " shapes' seeds into the table";
    }
    const std::optional<std::string> text = ReadFile(tablePath);
    ASSERT_TRUE(text) << "no table of seeds at " << tablePath;
    const std::map<std::string, std::string> table = ReadTable(*text);
    int changed = 0;
    for (const auto& [identity, seeded] : shapes) {
        const auto before = table.find(identity);
        if (before == table.end() || before->second == Hex(seeded.digest)) continue;
        if (++changed <= 20) ADD_FAILURE() << seeded.where << ": this shape now varies otherwise (" << identity << ")";
    }
    EXPECT_EQ(changed, 0) << "seeded shapes whose looks changed, as a line was put in or taken out above them, or "
                             "they moved to other lines. Put the lines back where they were (leave a comment line "
                             "in place of one you take out, and add new ones at the end of the file, or in a macro "
                             "defined there). If the new looks are meant, look at them and then refresh the table: "
                          << REFRESH << "=1 build/dev/tests/test_content --gtest_filter=ShapeSeeds.*";
}

}  // namespace
}  // namespace zy
