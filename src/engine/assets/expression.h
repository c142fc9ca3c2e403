// The ${...} of content files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zy {

// Gives a parameter's text, or none.
using ParameterLookup = std::function<const std::string*(std::string_view name)>;

// Replaces each ${...} in a text: a bare name by that parameter's text, anything else by the expression's value.
// Throws std::invalid_argument.
std::string Substitute(std::string_view text, const ParameterLookup& lookup);

// Everything counts as true but "", "0" and "false".
bool IsTruthy(std::string_view text);

}  // namespace zy
