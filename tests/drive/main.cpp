/*
 * Plays a script line by line against a running game and turns the outcome into the exit code. The
 * script is read before the engine starts, because its first line may carry launch options. A step
 * fails by throwing, which ends the run with a report; an error the game logs lets the run go on
 * but still fails it.
 */
#include <filesystem>
#include <iostream>
#include <sstream>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "drive/script.h"
#include "drive/temporary_folder.h"
#include "engine/core/engine.h"
#include "engine/host/desktop_host.h"
#include "engine/host/launch.h"

namespace zy {
namespace {

constexpr std::string_view OPTIONS_LINE = "# options:";
constexpr const char* DESCRIPTION = "Plays Zyrecraft from a script, with no display";
constexpr const char* FILE_MEANING = "The script (default: standard input)";
// A fault that strikes every frame is printed this often.
constexpr int MAX_ERRORS_SHOWN = 8;

std::string ReadScript(const std::string& file) {
    if (file.empty()) return (std::ostringstream() << std::cin.rdbuf()).str();
    const std::optional<std::string> script = ReadFile(file);
    if (!script) throw std::runtime_error(file + ": cannot be read");
    return *script;
}

// Runs before the engine is shut down, since it asks for the game's state and a picture. An
// exception from either is caught here, so it can't escape Play's handler and skip the shutdown.
void ReportFailure(const std::string& name, int number, std::string_view line, std::string_view why) {
    fmt::print(stderr, "{}:{}: `{}` failed: {}\n", name, number, Trim(line), why);
    const std::filesystem::path picture = std::filesystem::temp_directory_path() /
                                          ("zyrecraft-" + std::filesystem::path(name).stem().string() + "-failed.png");
    try {
        fmt::print(stderr, "{}\n", Script::StateText());
        Script::SavePicture(picture);
        fmt::print(stderr, "picture: {}\n", picture.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "no picture: {}\n", error.what());
    }
}

bool Play(const std::string& name, const std::string& script) {
    int errors = 0;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        // Info lines print without counting, and allowed lines do neither. The count goes on past
        // the limit: 20 errors print 8 lines, yet the total reported is 20.
        if (level == LogLevel::Info || (!Script::IsAllowed(line) && ++errors <= MAX_ERRORS_SHOWN))
            PrintLogLine(level, line);
    });
    bool held = true;
    const std::vector<std::string> lines = Split(script, '\n');
    for (size_t i = 0; held && i < lines.size(); ++i) {
        try {
            Script::Run(lines[i]);
        } catch (const std::exception& error) {
            ReportFailure(name, static_cast<int>(i) + 1, lines[i], error.what());
            held = false;
        }
    }
    // The listener is still alive here, so errors logged during shutdown can fail the run too.
    Engine::Shutdown();
    if (errors > 0) fmt::print(stderr, "{}: the game logged {} errors\n", name, errors);
    return held && errors == 0;
}

int Drive(std::vector<std::string> arguments) {
    // Declared first so that it outlives the whole run, which is given its path.
    const TemporaryFolder dataFolder;
    LaunchOptions options{.width = 960, .height = 640, .seed = 1, .dataFolder = dataFolder.Path()};
    if (const auto status = ParseLaunchOptions(arguments, options, DESCRIPTION, FILE_MEANING)) return *status;

    // The script's own options come first, so that the command line overrules them.
    const std::string script = ReadScript(options.file);
    // The options must open the script's very first line; after a blank line or another comment
    // they are not looked for.
    if (script.starts_with(OPTIONS_LINE)) {
        const std::vector<std::string> own = SplitWords(Split(script, '\n').front().substr(OPTIONS_LINE.size()));
        if (const auto status = ParseLaunchOptions(own, options, DESCRIPTION)) return *status;
        // The status can be dropped, as these same arguments already passed the first parse.
        ParseLaunchOptions(arguments, options, DESCRIPTION, FILE_MEANING);
    }
    StartEngine(options);
    DesktopHost::Get().languageCode = "en";
    Script::SetFirstScene(options.scene);
    return Play(options.file.empty() ? "script" : options.file, script) ? 0 : 1;
}

}  // namespace
}  // namespace zy

int main(int argc, char** argv) {
    try {
        return zy::Drive({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        zy::LogError(error.what());
        return 1;
    }
}
