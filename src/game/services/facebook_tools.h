#pragma once

#include <string>

namespace zy {

// The game's use of the social network.
namespace FacebookTools {

void Init();
bool isSessionValid();
void Login();
// Posts the bytes of a PNG picture, with a message, to the player's feed.
void Feed(const std::string& picture, const std::string& message);

}  // namespace FacebookTools

}  // namespace zy
