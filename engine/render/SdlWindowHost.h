#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"
#include "engine/core/PlatformHost.h"
#include "engine/render/PresentPacer.h"
#include "engine/render/PresentedFrame.h"
#include "engine/render/SdlInputMapper.h"
#include "engine/render/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlDrawListRenderer;
class Texture;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    // The size is the design size: the window keeps its aspect and fills 90 % of the display's usable area on
    // the constraining axis, centred.
    bool fitToDisplay = false;
    Color clearColor = Color::Black();
};

// The windowed platform: one SDL window with a renderer (vsync off, since the engine paces frames by the wall
// clock). Before each frame it pumps SDL's events into the engine's input, keeps the engine's screen size
// that of the window, and pauses the engine while the window is minimised; after the frame, it draws the
// frame's draw list and presents, unless the step is late (PresentPacer) or the draw list is the one already
// on screen (PresentedFrame).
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
    std::string GetGraphicsDeviceName() const override;

    // The name of the SDL video driver in use ("x11", "wayland", "dummy", ...).
    std::string GetVideoDriver() const;
    // Where the window lies on the desktop now.
    DesktopRect GetWindowRect() const;

    // The next frame is drawn even if late and read back before it is presented; TakeCapture hands it over
    // (null until that frame ran, or when SDL could not read it).
    void CaptureNextFrame() { mCaptureRequested = true; }
    std::shared_ptr<Texture> TakeCapture() { return std::move(mCapture); }
    std::int64_t GetPresentedFrames() const { return mPresentedFrames; }

private:
    void Signal(WindowSignal signal);

    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };

    Color mClearColor;
    std::unique_ptr<SDL_Window, WindowDeleter> mWindow;
    std::unique_ptr<SDL_Renderer, RendererDeleter> mRenderer;
    std::unique_ptr<SdlDrawListRenderer> mDrawing;
    SdlInputMapper mInput;
    PresentPacer mPacer;
    DrawList mFrame;
    PresentedFrame mPresented;
    bool mCloseRequested = false;
    bool mCaptureRequested = false;
    std::shared_ptr<Texture> mCapture;
    std::int64_t mPresentedFrames = 0;
};

}  // namespace engine
