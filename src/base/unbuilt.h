// Marks the body of a function that is declared in its real home but not written yet.
#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace zy {

// Logs the name, once.
void Unbuilt(const char* what);

// The names reached so far, in order.
std::vector<std::string> UnbuiltReached();
// Starts the record again, as a new run does.
void ForgetUnbuiltReached();

// Unbuilt with a neutral result. Throws where the type has none.
template <class Result>
Result Unbuilt(const char* what) {
    using Value = std::remove_cvref_t<Result>;
    Unbuilt(what);
    if constexpr (!requires { Value(); }) {
        throw std::logic_error(std::string("not built yet: ") + what);
    } else if constexpr (std::is_reference_v<Result>) {
        static Value neutral = Value();
        return neutral;
    } else {
        return Value();
    }
}

}  // namespace zy
