#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/PlatformHost.h"
#include "engine/render/SdlInputMapper.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    Color clearColor = Color::Black();
};

// The windowed platform: one SDL window with a renderer (vsync off, since the engine paces frames by the wall
// clock). Before each frame it pumps SDL's events into the engine's input and keeps the engine's screen size
// that of the window; after the frame, it presents.
class SdlWindowHost final : public PlatformHost {
public:
    // The window, or null with the reason in error (no display, no video driver, no renderer).
    static std::unique_ptr<SdlWindowHost> Open(const WindowOptions& options, std::string& error);

    // Only Open makes hosts; the key keeps the constructor usable by std::make_unique.
    class ConstructionKey {
        friend class SdlWindowHost;
        ConstructionKey() = default;
    };
    SdlWindowHost(ConstructionKey, Color clearColor);
    ~SdlWindowHost() override;
    SdlWindowHost(const SdlWindowHost&) = delete;
    SdlWindowHost& operator=(const SdlWindowHost&) = delete;

    // False once the window was closed or the application asked to quit.
    bool BeginFrame() override;
    void EndFrame() override;

    // The name of the SDL video driver in use ("x11", "wayland", "dummy", ...).
    std::string GetVideoDriver() const;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };

    Color mClearColor;
    std::unique_ptr<SDL_Window, WindowDeleter> mWindow;
    std::unique_ptr<SDL_Renderer, RendererDeleter> mRenderer;
    SdlInputMapper mInput;
    bool mCloseRequested = false;
};

}  // namespace engine
