#include "engine/render/display.h"

#include <SDL2/SDL.h>

#include <span>

#include "engine/core/engine.h"
#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"

namespace zy::Display {
namespace {

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    std::optional<bool> antiAliasing;
    std::unique_ptr<gl::Painter> painter;
    std::unique_ptr<gl::Canvas> frame;
    std::vector<std::function<void()>> beforeDraw;
    Counts counts;
};

// Never destroyed: at exit the driver may have gone first.
State& TheState() {
    static State& state = *new State;
    return state;
}

[[noreturn]] void Fail(const std::string& what) {
    const std::string message = what + ": " + SDL_GetError();
    Close();
    throw DisplayError(message);
}

gl::Painter& ThePainter() {
    if (!IsOpen()) Open({.width = 16, .height = 16, .offscreen = true});
    State& state = TheState();
    if (!state.painter) state.painter = std::make_unique<gl::Painter>();
    return *state.painter;
}

gl::Canvas& Frame() {
    State& state = TheState();
    const bool smooth = state.antiAliasing.value_or(QualitySettings::Current().level >= 1 && !gl::IsSoftware());
    std::unique_ptr<gl::Canvas>& frame = state.frame;
    if (!frame || frame->Width() != Screen::Width() || frame->Height() != Screen::Height() ||
        frame->IsAntiAliased() != smooth) {
        frame = std::make_unique<gl::Canvas>(Screen::Width(), Screen::Height(), smooth);
    }
    return *frame;
}

void PaintIntoTexture(Camera& camera) {
    gl::Painter& painter = ThePainter();
    gl::Canvas& canvas = camera.targetTexture->GetCanvas();
    painter.Paint(camera, canvas);
    canvas.Resolve();
}

// A camera that clears the screen, such as a cut scene's, would wipe out all that those before it drew, and one that
// covers it, such as a page with an opaque backdrop, would hide it.
std::span<const Ref<Camera>> WithoutCovered(std::span<const Ref<Camera>> cameras) {
    for (size_t i = cameras.size(); i-- > 0;) {
        const Ref<Camera>& camera = cameras[i];
        if (!camera || camera->targetTexture) continue;
        if (camera->clearFlags == ClearFlags::Skybox || camera->clearFlags == ClearFlags::SolidColor ||
            camera->coversScreen)
            return cameras.subspan(i);
    }
    return cameras;
}

}  // namespace

void Open(const Options& options) {
    State& state = TheState();
    state.offscreen = options.offscreen;
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (options.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
    // With no desktop, SDL falls back to a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw DisplayError("Cannot open a window: no desktop was found");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    state.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, flags);
    if (!state.window) Fail("Cannot open a window");
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) Fail("OpenGL ES 3.0 is not available");
    gl::contextAlive = true;
    if (!options.offscreen) SDL_GL_SetSwapInterval(1);
    // What is still cached when the program ends must not be freed through a driver that has been unloaded.
    std::atexit([] { gl::contextAlive = false; });
}

bool IsOpen() { return TheState().context; }

void Close() {
    State& state = TheState();
    state.painter.reset();
    state.frame.reset();
    gl::contextAlive = false;
    if (state.context) SDL_GL_DeleteContext(std::exchange(state.context, nullptr));
    if (state.window) SDL_DestroyWindow(std::exchange(state.window, nullptr));
}

void Abandon() {
    State& state = TheState();
    gl::contextAlive = false;
    state.context = nullptr;
    state.window = nullptr;
}

bool IsSoftwareWindow() { return IsOpen() && !TheState().offscreen && gl::IsSoftware(); }

Size WindowSize() {
    Size size{Screen::Width(), Screen::Height()};
    if (IsOpen() && !TheState().offscreen) SDL_GL_GetDrawableSize(TheState().window, &size.width, &size.height);
    return size;
}

void SetFullscreen(bool fullscreen) {
    if (IsOpen()) SDL_SetWindowFullscreen(TheState().window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void ForceAntiAliasing(std::optional<bool> smooth) { TheState().antiAliasing = smooth; }

void AddBeforeDraw(std::function<void()> hook) { TheState().beforeDraw.push_back(std::move(hook)); }

void Draw() {
    gl::Painter& painter = ThePainter();
    for (const std::function<void()>& hook : TheState().beforeDraw) Engine::Guarded(nullptr, hook);
    painter.BeginFrame();
    // Textures first, whatever their depth: the screen's cameras show them.
    const std::vector<Ref<Camera>> cameras = Camera::All();
    bool painted = false;
    for (const Ref<Camera>& camera : cameras) {
        if (camera && camera->targetTexture) {
            PaintIntoTexture(*camera);
            painted = true;
        }
    }
    // A software rasteriser asked to read a picture that it may still be painting first finishes all it has been
    // given. The screen's pass reads these pictures among its own draws, say the shadow that a soldier casts on the
    // ground: waited for there, the wait would take in every draw of the pass until then, with nothing to do
    // meanwhile. Waited for here, it takes in only these pictures.
    if (painted && gl::IsSoftware()) glFinish();
    gl::Canvas& frame = Frame();
    frame.Use();
    painter.BeginScreen();
    painter.Clear(Color::BLACK, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Ref<Camera>& camera : WithoutCovered(cameras)) {
        if (camera && !camera->targetTexture) painter.Paint(*camera, frame);
    }
    painter.EndFrame();
    frame.Resolve();
    TheState().counts = painter.GetCounts();
}

void Draw(Camera& camera) {
    if (!camera.targetTexture) throw std::logic_error("the camera has no target texture");
    PaintIntoTexture(camera);
}

Image Capture() {
    Draw();
    Image image = Frame().Read();
    for (size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::CHANNELS) image.pixels[alpha] = 255;
    return image;
}

bool SaveScreenshot(const std::string& file) { return Capture().SavePng(file); }

void Present() {
    const State& state = TheState();
    if (!state.frame) return;
    if (state.offscreen) return glFinish();
    const Size size = WindowSize();
    state.frame->CopyToWindow(size.width, size.height);
    SDL_GL_SwapWindow(state.window);
}

Counts LastFrame() { return TheState().counts; }

}  // namespace zy::Display
