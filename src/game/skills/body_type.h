#pragma once

namespace zy {

// Where a piece of armour is worn.
enum class BodyType { Head = 0, Body = 1, Arm = 2, Foot = 3, Bag = 4, BodyTypeCount = 5 };

}  // namespace zy
