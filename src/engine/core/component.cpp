/*
 * Keeps the table of component classes by name and reports changes of a component's enabled state
 * to Lifecycle. ZY_COMPONENT fills the table during static initialisation; FindComponentType reads
 * it.
 */
#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

#include "engine/core/lifecycle.h"

namespace zy {
namespace {

std::map<std::string, const ComponentType*, std::less<>>& Registry() {
    // Built on first use, because registrations in other source files may run before this file's
    // own statics exist.
    static std::map<std::string, const ComponentType*, std::less<>> registry;
    return registry;
}

}  // namespace

std::string TypeName(const std::type_info& info) {
    // The demangled text is allocated with malloc, hence std::free. On failure it is null and the
    // raw name serves.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : info.name();
    // "zy::AudioSource" becomes "AudioSource". Without a colon, npos + 1 is 0 and the whole name
    // stays.
    return name.substr(name.rfind(':') + 1);
}

bool detail::RegisterComponent(const char* name, const ComponentType& type) {
    if (!Registry().emplace(name, &type).second)
        throw std::logic_error(std::string("two components are called ") + name);
    return true;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    // Before it has an owner, a component only records the flag.
    if (mOwner) Lifecycle::Get().Settle(*this);
}

}  // namespace zy
