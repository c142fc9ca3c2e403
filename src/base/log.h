// The debug log. Lines go to standard error; tests and the scripted player listen for the errors.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zy {

enum class LogLevel { Info, Error };

void WriteLog(LogLevel level, std::string_view line);

// Something worth knowing that normal play can reach.
inline void Log(std::string_view line) { WriteLog(LogLevel::Info, line); }
template <class First, class... Rest>
void Log(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

// Something that should not have happened. The game goes on, but a test fails.
inline void LogError(std::string_view line) { WriteLog(LogLevel::Error, line); }
template <class First, class... Rest>
void LogError(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

// Whether plain lines are printed as well as errors.
void SetVerboseLog(bool verbose);

// Takes the lines, from any thread, for as long as it lives. Only the newest listener hears them.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;
    explicit LogListener(Handler handler);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Handler mHandler;
};

// Prints a line as the log does when nobody listens.
void PrintLogLine(LogLevel level, std::string_view line);

}  // namespace zy
