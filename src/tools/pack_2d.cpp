// Packs the 2D toolkit's <Packs2D> sources into their byte packs: each into OUTPUT/<its path>/, as the game reads
// them beside its content. Usage: pack_2d OUTPUT SOURCE.xml...
#include <cstdio>
#include <exception>
#include <filesystem>

#include "base/files.h"
#include "engine/assets/node.h"
#include "game/ui2d/packs/pack_source.h"

int main(int argc, char** argv) {
    // argv[0] is the program, so 3 is the least that holds an output and one source. Wrong usage
    // returns 2, a failed pack 1.
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT SOURCE.xml...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = argv[1];
    // The first failure ends the whole run: later sources are not packed, while files already
    // written stay.
    try {
        for (int arg = 2; arg < argc; arg++) {
            const std::string source = argv[arg];
            const std::optional<std::string> text = zy::ReadFile(source);
            if (!text) throw std::runtime_error("cannot read " + source);
            const zy::Node root = zy::Node::Parse(*text, source);
            if (root.name != "Packs2D") root.Fail("the root element must be <Packs2D>");
            // The path has to be relative, since joining an absolute one would drop the output
            // folder.
            const std::filesystem::path folder = output / root.Get("path");
            // Makes missing parents too, and accepts a folder that is already there.
            std::filesystem::create_directories(folder);
            for (const auto& [name, bytes] : zy::ui2d::PackSource(root)) {
                if (!zy::WriteFile((folder / name).string(), bytes))
                    throw std::runtime_error("cannot write " + (folder / name).string());
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
