// The window, or a picture with no window, and the drawing of a frame into it. Frames have the size of the Screen.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/render/image.h"

namespace zy {

class Camera;

// Its message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Display {

struct Options {
    std::string title = "Zyrecraft";
    int width = 960;
    int height = 640;
    bool fullscreen = false;
    bool offscreen = false;
};

struct Size {
    int width;
    int height;
};

struct Counts {
    int draws = 0;
    int triangles = 0;
    int lots = 0;  // handed to a software rasteriser as the frame was recorded, for it to fill meanwhile
};

// Once in a run. Throws DisplayError.
void Open(const Options& options);
bool IsOpen();
void Close();
// The window system has gone with the window: the window and its context are let go without a word to it, and nothing
// more is freed through them.
void Abandon();
// Whether there is a window, and the processor draws it for want of a graphics card.
bool IsSoftwareWindow();

// In pixels; the player can change it.
Size WindowSize();
void SetFullscreen(bool fullscreen);
// By default, edges are smoothed from quality level 1 on, unless the processor does the drawing.
void ForceAntiAliasing(std::optional<bool> smooth);

// Runs once before each frame is drawn.
void AddBeforeDraw(std::function<void()> hook);

// These open an offscreen display when none is open.
// Draws every running camera.
void Draw();
// Draws one camera, running or not, into its target texture.
void Draw(Camera& camera);
// Draws a frame and reads it back.
Image Capture();
bool SaveScreenshot(const std::string& file);

// Shows the frame that was drawn, and waits for the screen's refresh where it can. Offscreen, waits for the drawing.
void Present();
Counts LastFrame();

}  // namespace Display
}  // namespace zy
