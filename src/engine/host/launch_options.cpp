/*
 * Turns the command line into LaunchOptions through CLI11. Each option is bound to a field, so one
 * that is not given keeps the value the caller put there. Parsing ends with no status when the
 * program should go on, with CLI11's own after the help or version text, or with BAD_USAGE after a
 * line on stderr. The help closes with the settings registered by then.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "base/build_info.h"
#include "base/text.h"
#include "engine/host/launch.h"
#include "engine/host/settings.h"

namespace zy {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;
constexpr int BAD_USAGE = 2;

void ReadSize(const std::string& text, LaunchOptions& options) {
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0, which the check below refuses along with sizes out of
    // range.
    options.width = ParseInt(sides.front()).value_or(0);
    options.height = ParseInt(sides.back()).value_or(0);
    // The count matters: "800" alone is both front and back, and would pass as 800 by 800.
    if (sides.size() != 2 || std::min(options.width, options.height) < SMALLEST_SIDE ||
        std::max(options.width, options.height) > LARGEST_SIDE) {
        throw CLI::ValidationError("--size", "expected a size like 1280x720, not \"" + text + "\"");
    }
}

std::string SettingsHelp() {
    std::string help = "The settings file holds lines of `name = value`:";
    for (const Setting* setting : Settings::All())
        help += fmt::format("\n  {:<28}{}", setting->name, setting->description);
    return help;
}

}  // namespace

std::optional<int> ParseLaunchOptions(const std::vector<std::string>& arguments, LaunchOptions& options,
                                      const std::string& description, const std::string& fileMeaning) {
    CLI::App app(description);
    app.footer(SettingsHelp());
    app.set_version_flag("--version", std::string("Zyrecraft ") + BuildInfo::VERSION);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { ReadSize(text, options); }, "Size of the picture")
        ->type_name("WxH");
    app.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    app.add_flag("--touch", options.touch, "Use the touch controls, with the mouse as a finger");
    app.add_option("--data-dir", options.dataFolder, "Folder for saved games")->type_name("DIR");
    app.add_option("--settings", options.settingsFile, "Settings file (default: settings.ini in the data folder)")
        ->type_name("FILE");
    app.add_option("--content", options.contentFolder, "Folder of the game's content")->type_name("DIR");
    app.add_option("--scene", options.scene, "Scene to start in")->type_name("NAME");
    app.add_option_function<uint64_t>(
        "--seed", [&](uint64_t seed) { options.seed = seed; }, "Seed of the random numbers");
    app.add_flag("--verbose", options.verbose, "Print the whole log, not only errors");
    // Without a meaning no positional is declared, and a stray argument is then a usage error.
    if (!fileMeaning.empty()) app.add_option("file", options.file, fileMeaning);

    try {
        // CLI11 takes a vector's arguments from its back, hence the reversal. The program's name
        // must not be among them.
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::Success& finished) {
        // Help and version arrive as exceptions too. Success derives from ParseError, so it has to
        // be caught first.
        return app.exit(finished);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "error: {} (see --help)\n", error.what());
        return BAD_USAGE;
    }
    return std::nullopt;
}

}  // namespace zy
