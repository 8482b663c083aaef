/*
 * Acts out mouse and keyboard input by pushing SDL events into a sink and then running frames
 * through a callback. Targets given as objects are turned into window pixels by projecting their
 * first widget through the client's UI camera. Positions are worked out at each call, so they
 * follow a widget that moves between calls.
 */
#include "tests/support/WindowPointer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenMapper.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "shell/GameSceneManager.h"
#include "tests/support/SdlEvents.h"

namespace engine::testing {

WindowPointer::WindowPointer(FrameRunner runFrames, EventSink push)
    : mRunFrames(std::move(runFrames)), mPush(std::move(push)) {}

Camera* WindowPointer::ClientUICamera() {
    GameSceneManager* root = GameSceneManager::FindRoot();
    Transform* found = root ? root->GetTransform().Find("UICamera") : nullptr;
    if (!found) {
        return nullptr;
    }
    GameObject& object = found->GetGameObject();
    // The router is added only when absent, so repeated calls leave a single one.
    if (!object.GetComponent<ui::UICamera>()) {
        object.AddComponent<ui::UICamera>();
    }
    return object.GetComponent<Camera>();
}

PixelRect WindowPointer::RectOf(const ui::Widget& widget, const Camera& camera) {
    ui::ScreenMapper mapper(camera);
    const auto map = mapper.For(widget.GetGameObject().GetTransform());
    const Vector2 half = widget.GetSize() * 0.5f;
    const Vector2 a = map({-half.x, -half.y, 0});
    const Vector2 b = map({half.x, half.y, 0});
    // Min and max sort the corners whichever way the mapping turns the axes. Floor and ceil widen
    // the rectangle to whole pixels: 10.2 to 20.7 becomes 10 to 21.
    return {static_cast<int>(std::floor(std::min(a.x, b.x))),
            static_cast<int>(std::floor(std::min(a.y, b.y))), static_cast<int>(std::ceil(std::max(a.x, b.x))),
            static_cast<int>(std::ceil(std::max(a.y, b.y)))};
}

SDL_Point WindowPointer::CentreOf(GameObject& object) {
    const ui::Widget* widget = object.GetComponentInChildren<ui::Widget>();
    const Camera* camera = ClientUICamera();
    if (!widget || !camera) {
        // With no widget or camera the events are still pushed, at a point outside the window.
        return {-1, -1};
    }
    const PixelRect rect = RectOf(*widget, *camera);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void WindowPointer::Click(GameObject& object) {
    Press(object);
    Release(object);
}

void WindowPointer::Press(GameObject& object) {
    const SDL_Point at = CentreOf(object);
    // The pointer arrives with the button up and gets two frames there before the press, so a
    // Click takes six frames in all.
    mPush(MouseMotionEvent(at, false));
    mRunFrames(2);
    Button(SDL_MOUSEBUTTONDOWN, at, 2);
}

void WindowPointer::Release(GameObject& object) {
    Button(SDL_MOUSEBUTTONUP, CentreOf(object), 2);
}

void WindowPointer::Button(Uint32 type, SDL_Point at, int frames) {
    mPush(MouseButtonEvent(type, at));
    mRunFrames(frames);
}

void WindowPointer::Drag(SDL_Point at, int frames) {
    mPush(MouseMotionEvent(at, true));
    mRunFrames(frames);
}

void WindowPointer::Type(std::string_view text) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds; the zeroed event supplies the
    // terminator, and longer text is cut.
    text.copy(typed.text.text, sizeof(typed.text.text) - 1);
    mPush(typed);
    mRunFrames(2);
}

void WindowPointer::PressEscape() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    mPush(key);
    // A frame between key down and key up lets the client see the key held.
    mRunFrames(1);
    key.type = SDL_KEYUP;
    mPush(key);
    mRunFrames(2);
}

}  // namespace engine::testing
