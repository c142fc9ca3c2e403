// What a player would see and could touch on the screens that are up now. Tests and the scripted player ask this.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace zy::gui::Inspection {

// The texts that can be seen, without markup, from the topmost screen down.
std::vector<std::string> Labels();
// The objects that a pointer can reach and that answer it.
std::vector<Ref<Object>> Buttons();
// A screen point at which a pointer reaches the object, or something below it; none when it is hidden or covered.
std::optional<Vector2> ReachablePoint(const Object& object);

// One line for each flaw: a text that is cut off, tiny, a raw key, off the screen or printed over another, a
// character that no font has, a sprite that does not exist, a button off the screen.
std::vector<std::string> Flaws();

}  // namespace zy::gui::Inspection
