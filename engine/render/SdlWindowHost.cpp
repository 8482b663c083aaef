/*
 * Open builds the window, the renderer and the drawing in that order, and the destructor takes
 * them down in reverse. Each frame then runs between two calls: BeginFrame drains SDL's events
 * into the input and brings the screen size up to date, and EndFrame decides whether to draw and
 * present. The two share mPresented, the memory of the last picture shown: whatever may have
 * spoilt the window's content makes it forget, which forces the next frame that is not skipped as
 * late to be drawn.
 */
#include "engine/render/SdlWindowHost.h"

#include "engine/render/WindowPlacement.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/InputDevice.h"
#include "engine/core/InputState.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Screen.h"
#include "engine/core/ScreenMode.h"
#include "engine/core/Texture.h"
#include "engine/core/Time.h"
#include "engine/render/SdlDrawListRenderer.h"

namespace engine {
namespace {

// SDL keeps only its latest error message, so call this right after the failure, before another
// SDL call can replace it.
std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// SDL falls back to these when no display answers; they draw nowhere, so only an explicit request gets them.
bool IsUnrequestedInvisibleDriver() {
    // A null driver name becomes an empty string, since std::string cannot be built from null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") {
        return false;
    }
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The whole hint has to equal the driver's name: with "x11,dummy" requested and "dummy"
    // running, the driver still counts as unrequested.
    return !requested || driver != requested;
}

// SDL's software renderer draws into the window's framebuffer; by default SDL shows that framebuffer through a
// GL texture, which on a machine without a GPU is Mesa's software GL re-uploading and re-rasterising the whole
// window each frame on top of the drawing. Asked for the software renderer, the framebuffer goes to the display
// as it is (an environment setting still decides).
void PresentSoftwareFramesDirectly() {
    const char* renderer = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (renderer && SDL_strcasecmp(renderer, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
}

// The fixed step in the clock's own ticks, so that EndFrame can hand it to the pacer beside the
// lateness. A step of 0.5 s is 500,000,000 ticks on a clock that counts nanoseconds.
const auto kStepDuration = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(Time::kFixedStep));

}  // namespace

void SdlWindowHost::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlWindowHost::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SdlWindowHost::SdlWindowHost(ConstructionKey, Color clearColor) : mClearColor(clearColor) {}

// Every failure fills error before returning, because the return destroys the host and its
// destructor calls SDL again.
std::unique_ptr<SdlWindowHost> SdlWindowHost::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SdlError("cannot start the video system (is a display available?)");
        return nullptr;
    }
    // From here the host owns the video subsystem: its destructor quits it, also on the failures below.
    auto host = std::make_unique<SdlWindowHost>(ConstructionKey{}, options.clearColor);
    if (IsUnrequestedInvisibleDriver()) {
        error = std::string("cannot start the video system: no display could be reached (only SDL's \"") +
                SDL_GetCurrentVideoDriver() + "\" driver is left)";
        return nullptr;
    }
    DesktopRect placed{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                       options.width, options.height};
    SDL_Rect usable{};
    // When fitting is off or the first display's usable area cannot be read, the window keeps the
    // size from the options and is centred by SDL.
    if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        placed = FitWindowToDisplay(options.width, options.height, {usable.x, usable.y, usable.w, usable.h});
    }
    host->mWindow.reset(SDL_CreateWindow(options.title.c_str(), placed.x, placed.y, placed.width,
                                         placed.height, SDL_WINDOW_RESIZABLE));
    if (!host->mWindow) {
        error = SdlError("cannot open a window");
        return nullptr;
    }
    // SDL reads the render hints while it creates the renderer, so both settings have to come
    // before SDL_CreateRenderer.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    PresentSoftwareFramesDirectly();
    host->mRenderer.reset(SDL_CreateRenderer(host->mWindow.get(), -1, 0));
    if (!host->mRenderer) {
        error = SdlError("cannot create a renderer for the window");
        return nullptr;
    }
    host->mDrawing = std::make_unique<SdlDrawListRenderer>(host->mRenderer.get());
    int width = 0;
    int height = 0;
    // The window may get another size than requested, so the real one is read back. The input
    // mapper and the screen start with the same size, and BeginFrame later compares the two.
    SDL_GetWindowSize(host->mWindow.get(), &width, &height);
    host->mInput.SetWindowSize(width, height);
    Screen::SetSize(width, height);
    InputDevice::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    // The settings' screen mode and resolution reach this window; its size events resize the screen.
    ScreenMode::SetHandler([window = host->mWindow.get()](int w, int h, FullScreenMode mode) {
        // Width and height matter only when flags is 0, that is, in the windowed modes. Full
        // screen is left first, then the size is set, and maximising comes last so that the size
        // set before it does not undo it.
        const Uint32 flags = mode == FullScreenMode::ExclusiveFullScreen ? SDL_WINDOW_FULLSCREEN
                             : mode == FullScreenMode::FullScreenWindow  ? SDL_WINDOW_FULLSCREEN_DESKTOP
                                                                         : 0;
        SDL_SetWindowFullscreen(window, flags);
        if (flags == 0) {
            SDL_SetWindowSize(window, w, h);
            if (mode == FullScreenMode::MaximizedWindow) {
                SDL_MaximizeWindow(window);
            }
        }
    });
    return host;
}

SdlWindowHost::~SdlWindowHost() {
    // The handler holds the raw window pointer, so it is removed before the window goes. The
    // drawing uses the renderer and the renderer uses the window, hence the order of the resets,
    // and the video system is quit last. After a failed Open some of these are still null, and
    // resetting them does nothing.
    ScreenMode::SetHandler(nullptr);
    mDrawing.reset();
    mRenderer.reset();
    mWindow.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowHost::BeginFrame() {
    // Events are drained even without an engine (nothing to inject into), so that the window stays
    // responsive.
    Engine* engine = Engine::Current();
    InputState scratch;
    // Without an engine the events write into a throwaway state, while mInput still tracks the
    // window's size and close requests still arrive.
    InputState& input = engine ? engine->GetInput() : scratch;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Signal(mInput.Handle(event, input));
    }
    mInput.EndEvents(input);
    // Compared once after all events, so a drag that sent many size events resizes the screen
    // once. The remembered frame is dropped because even an equal draw list has to be drawn again
    // at the new size.
    if (mInput.GetWindowWidth() != Screen::Width() || mInput.GetWindowHeight() != Screen::Height()) {
        Screen::SetSize(mInput.GetWindowWidth(), mInput.GetWindowHeight());
        mPresented.Forget();
    }
    // Nothing sets the flag back, so once this returns false it stays false.
    return !mCloseRequested;
}

void SdlWindowHost::Signal(WindowSignal signal) {
    switch (signal) {
        case WindowSignal::Close:
            mCloseRequested = true;
            break;
        case WindowSignal::Minimised:
        case WindowSignal::Restored:
            // Pausing needs an engine, but the remembered frame is forgotten either way, since the
            // window's content may not survive being minimised.
            if (Engine* engine = Engine::Current()) {
                engine->SetPaused(signal == WindowSignal::Minimised);
            }
            mPresented.Forget();
            break;
        case WindowSignal::Exposed:
            mPresented.Forget();
            break;
        case WindowSignal::None:
            break;
    }
}

std::string SdlWindowHost::GetGraphicsDeviceName() const {
    SDL_RendererInfo info{};
    // The name is that of SDL's render driver, such as "opengl" or "software"; without a renderer
    // or a name the result is empty.
    if (!mRenderer || SDL_GetRendererInfo(mRenderer.get(), &info) != 0 || !info.name)
        return {};
    return info.name;
}

void SdlWindowHost::EndFrame() {
    const Engine* engine = Engine::Current();
    // Without an engine no step can be late, so the lateness is zero.
    const auto lateness = engine ? engine->GetStepLateness() : std::chrono::steady_clock::duration{};
    // The pacer is asked first, so it sees every frame, also those a capture forces through. A
    // late frame returns here, before the cost of building its draw list.
    if (!mPacer.ShouldPresent(lateness, kStepDuration) && !mCaptureRequested) {
        return;
    }
    RenderPipeline::BuildFrame(mFrame);
    // A capture needs freshly drawn pixels, so it is drawn even when the list equals the one on
    // screen.
    if (!mCaptureRequested && mPresented.Matches(mFrame)) {
        return;
    }
    mDrawing->Draw(mFrame, mClearColor);
    if (mCaptureRequested) {
        // Cleared before the read, so a failed read leaves a null capture and is not repeated on
        // the next frame.
        mCaptureRequested = false;
        mCapture = mDrawing->ReadPixels("window capture");
    }
    // The read above has to come first: SDL treats the back buffer's content as invalid once it
    // was presented.
    SDL_RenderPresent(mRenderer.get());
    // Remembered only after presenting, so skipped frames neither change what Matches compares
    // with nor count as presented.
    mPresented.Remember(mFrame);
    ++mPresentedFrames;
}

DesktopRect SdlWindowHost::GetWindowRect() const {
    DesktopRect rect;
    SDL_GetWindowPosition(mWindow.get(), &rect.x, &rect.y);
    SDL_GetWindowSize(mWindow.get(), &rect.width, &rect.height);
    return rect;
}

std::string SdlWindowHost::GetVideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

}  // namespace engine
