/*
 * Reads the launch options, starts the engine and runs it in a window; an exception from either of
 * the last two is logged and gives exit status 1.
 */
#include <exception>

#include "base/log.h"
#include "engine/host/launch.h"

int main(int argc, char** argv) {
    zy::LaunchOptions options;
    const char* description = "Zyrecraft, a third-person science-fiction shooter";
    if (const auto status = zy::ParseLaunchOptions({argv + 1, argv + argc}, options, description)) return *status;
    try {
        zy::StartEngine(options);
        zy::RunInWindow(options);
        return 0;
    } catch (const std::exception& error) {
        zy::LogError(error.what());
        return 1;
    }
}
