#include "base/log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace zy {
namespace {

struct LogState {
    std::recursive_mutex lock;
    std::vector<const LogListener::Handler*> listeners;
    bool verbose = false;
};

// Never destroyed: single instances may log while the program exits.
LogState& State() {
    static LogState& state = *new LogState;
    return state;
}

// A line that cannot be written (a full disk, a closed pipe) is dropped: the log must never stop the game.
void WriteLine(std::string_view prefix, std::string_view line) {
    const std::string text = fmt::format("{}{}\n", prefix, line);
    if (std::fwrite(text.data(), 1, text.size(), stderr) != text.size()) std::clearerr(stderr);
}

}  // namespace

void PrintLogLine(LogLevel level, std::string_view line) {
    std::scoped_lock guard(State().lock);
    if (level == LogLevel::Error) {
        WriteLine("error: ", line);
    } else if (State().verbose) {
        WriteLine("", line);
    }
}

void WriteLog(LogLevel level, std::string_view line) {
    std::scoped_lock guard(State().lock);
    if (State().listeners.empty()) {
        PrintLogLine(level, line);
    } else {
        (*State().listeners.back())(level, line);
    }
}

void SetVerboseLog(bool verbose) {
    std::scoped_lock guard(State().lock);
    State().verbose = verbose;
}

LogListener::LogListener(Handler handler) : mHandler(std::move(handler)) {
    std::scoped_lock guard(State().lock);
    State().listeners.push_back(&mHandler);
}

LogListener::~LogListener() {
    std::scoped_lock guard(State().lock);
    std::erase(State().listeners, &mHandler);
}

}  // namespace zy
