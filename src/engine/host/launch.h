// The start of a program: its options, and the main loop of one that has a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zy {

struct LaunchOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool touch = false;
    bool verbose = false;
    std::optional<uint64_t> seed;
    std::string dataFolder;     // empty: the user's own
    std::string settingsFile;   // empty: settings.ini in the data folder, if it is there
    std::string contentFolder;  // empty: the installed one, or the one beside the sources
    std::string scene = "Boot";
    std::string file;  // for a program that takes one
};

// Gives an exit status when the program should end here: after --help, --version or a bad option.
// `fileMeaning` describes the one file argument, for a program that takes it.
std::optional<int> ParseLaunchOptions(const std::vector<std::string>& arguments, LaunchOptions& options,
                                      const std::string& description, const std::string& fileMeaning = {});

// Sets up the host, the settings, the content and the generator. Throws with a line for the player.
void StartEngine(const LaunchOptions& options);

// Opens the window and runs the first scene until the player quits.
void RunInWindow(const LaunchOptions& options);

}  // namespace zy
