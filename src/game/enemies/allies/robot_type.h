#pragma once

namespace zy {

enum class ERobotType {
    PROTECTED_NPC,  // an escort that walks a path
    XIAOHUOBAN,     // a friend's soldier that follows the player, and comes back after it dies
    DEFENDER,       // follows the player and guards an area
};

}  // namespace zy
