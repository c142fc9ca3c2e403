/*
 * Keeps one picture size for the whole program, each side at least 1, so that Aspect never divides
 * by zero.
 */
#include "engine/host/screen.h"

#include <algorithm>

namespace zy::Screen {
namespace {

int gWidth = 960;
int gHeight = 640;

}  // namespace

int Width() { return gWidth; }
int Height() { return gHeight; }
float Aspect() { return static_cast<float>(gWidth) / static_cast<float>(gHeight); }

void SetSize(int width, int height) {
    gWidth = std::max(width, 1);
    gHeight = std::max(height, 1);
}

}  // namespace zy::Screen
