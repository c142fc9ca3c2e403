/*
 * Records each name reached in one locked list, which also decides whether a name is logged: once,
 * until the list is cleared.
 */
#include <algorithm>
#include <mutex>

#include "base/log.h"
#include "base/unbuilt.h"

namespace zy {
namespace {

struct Reached {
    std::mutex lock;
    std::vector<std::string> names;
};

Reached& State() {
    static Reached& reached = *new Reached;
    return reached;
}

}  // namespace

void Unbuilt(const char* what) {
    std::scoped_lock guard(State().lock);
    if (std::find(State().names.begin(), State().names.end(), what) != State().names.end()) return;
    State().names.emplace_back(what);
    // The lock is still held here, so a log listener must not call these functions.
    Log("not built yet: {}", what);
}

std::vector<std::string> UnbuiltReached() {
    std::scoped_lock guard(State().lock);
    return State().names;
}

void ForgetUnbuiltReached() {
    std::scoped_lock guard(State().lock);
    State().names.clear();
}

}  // namespace zy
