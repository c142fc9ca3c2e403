#pragma once

namespace zy {

// The kinds of game controller that a device can be built around.
enum class GCType { GC_Unknow = -1, GC_None = 0, GC_Shield = 1, GC_FireTV = 2 };

// Our own additions to the phone's activity.
namespace CorvanePlugin {

// The host is asked once in a run.
GCType CanUseVirtualCursor();
inline void InitSponsorPay() {}

}  // namespace CorvanePlugin

}  // namespace zy
