// The kind of account that stands for a player. One byte on every wire.
#pragma once

namespace zy {

enum class FriendType { NA, Corvane, Facebook, GameCenter, Twitter };

}  // namespace zy
