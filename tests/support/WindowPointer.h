#pragma once

#include <SDL.h>

#include <functional>
#include <string_view>

namespace engine {
class Camera;
class GameObject;
namespace ui {
class Widget;
}
}  // namespace engine

namespace engine::testing {

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The player's hand on a client window: SDL mouse, key and text events at the places where the client's UI
// camera shows its widgets, each followed by a few paced frames so that the client takes it in. Gtest-free,
// so that a client process of its own can act with it as window tests do in-process.
class WindowPointer {
public:
    using FrameRunner = std::function<void(int frames)>;
    using EventSink = std::function<void(const SDL_Event&)>;

    WindowPointer(FrameRunner runFrames, EventSink push);

    // The client's UI camera, routing input (the client's scene set-up does not put the router on it yet);
    // null before the client's root scene exists.
    static Camera* ClientUICamera();
    // The window pixels a widget covers, by its corners through the camera.
    static PixelRect RectOf(const ui::Widget& widget, const Camera& camera);

    // A press and release at the centre of the object's first widget, as the client's UI camera shows it.
    void Click(GameObject& object);
    // The mouse moved to that centre and its button pressed there, or released.
    void Press(GameObject& object);
    void Release(GameObject& object);
    // The button pressed or released at a window point; the mouse moved there with the button held.
    void Button(Uint32 type, SDL_Point at, int frames);
    void Drag(SDL_Point at, int frames);
    void Type(std::string_view text);
    void PressEscape();

private:
    SDL_Point CentreOf(GameObject& object);

    FrameRunner mRunFrames;
    EventSink mPush;
};

}  // namespace engine::testing
