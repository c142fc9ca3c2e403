#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/render/image.h"

namespace zy {

// The game's use of the host's social network.
namespace FacebookTools {

void Init();
// False, too, while the network's kit is still starting: ask again later.
bool isSessionValid();
void CallFBLogin();
// Posts the bytes of a PNG picture, with a message, to the player's feed, and tells the player how it went.
void Feed(const std::string& picture, const std::string& message);
// The handler gets none when the fetch fails or brings no picture.
Task fetchImageAtUrl(std::string url, std::function<void(const std::optional<Image>&)> completionHandler);

}  // namespace FacebookTools

}  // namespace zy
