#include "engine/render/SdlWindowHost.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/InputDevice.h"
#include "engine/core/InputState.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

std::string SdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

// SDL falls back to these when no display answers; they draw nowhere, so only an explicit request gets them.
bool IsUnrequestedInvisibleDriver() {
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver != "offscreen" && driver != "dummy") {
        return false;
    }
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return !requested || driver != requested;
}

Uint8 ColorByte(float channel) {
    return static_cast<Uint8>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

void SdlWindowHost::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlWindowHost::RendererDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SdlWindowHost::SdlWindowHost(ConstructionKey, Color clearColor) : mClearColor(clearColor) {}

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
    host->mWindow.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                         SDL_WINDOW_RESIZABLE));
    if (!host->mWindow) {
        error = SdlError("cannot open a window");
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    host->mRenderer.reset(SDL_CreateRenderer(host->mWindow.get(), -1, 0));
    if (!host->mRenderer) {
        error = SdlError("cannot create a renderer for the window");
        return nullptr;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(host->mWindow.get(), &width, &height);
    host->mInput.SetWindowSize(width, height);
    Screen::SetSize(width, height);
    InputDevice::SetTouchSupported(SDL_GetNumTouchDevices() > 0);
    return host;
}

SdlWindowHost::~SdlWindowHost() {
    mRenderer.reset();
    mWindow.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindowHost::BeginFrame() {
    // Events are drained even without an engine (nothing to inject into), so that the window stays
    // responsive.
    Engine* engine = Engine::Current();
    InputState scratch;
    InputState& input = engine ? engine->GetInput() : scratch;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (mInput.Handle(event, input)) {
            mCloseRequested = true;
        }
    }
    mInput.EndEvents(input);
    if (mInput.GetWindowWidth() != Screen::Width() || mInput.GetWindowHeight() != Screen::Height()) {
        Screen::SetSize(mInput.GetWindowWidth(), mInput.GetWindowHeight());
    }
    return !mCloseRequested;
}

void SdlWindowHost::EndFrame() {
    SDL_SetRenderDrawColor(mRenderer.get(), ColorByte(mClearColor.r), ColorByte(mClearColor.g),
                           ColorByte(mClearColor.b), ColorByte(mClearColor.a));
    SDL_RenderClear(mRenderer.get());
    SDL_RenderPresent(mRenderer.get());
}

std::string SdlWindowHost::GetVideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

}  // namespace engine
