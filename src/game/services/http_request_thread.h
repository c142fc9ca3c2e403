#pragma once

namespace zy {

// Fetches the mithril that offer walls have granted.
namespace HttpRequestThread {

// Runs the work once, in the background.
void Start();

}  // namespace HttpRequestThread

}  // namespace zy
