// The size of the picture in pixels. It has one with or without a window.
#pragma once

namespace zy::Screen {

int Width();
int Height();
float Aspect();
void SetSize(int width, int height);

}  // namespace zy::Screen
