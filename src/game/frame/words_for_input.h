// Texts that name a finger's gesture, as "tap", may have a wording for the mouse under their key followed by "_KEYS".
#pragma once

#include <string>

namespace zy {

// The key to show for the input at hand: the mouse's wording where there is no touch screen and the texts have one.
std::string ForInput(const std::string& key);

}  // namespace zy
