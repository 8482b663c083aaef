/*
 * Static front for the input state of the current engine, looked up anew on each call. Queries
 * read what was delivered for this frame; the Inject calls fill what a later frame delivers.
 */
#include "engine/core/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/InputState.h"

namespace engine {
namespace {

InputState& State() {
    return detail::CurrentEngine().GetInput();
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) {
    // Count is also the size of the key arrays, so as an index it would lie one past the end.
    return key != KeyCode::Count && State().IsKeyDown(key);
}

int Input::TouchCount() {
    return static_cast<int>(State().GetTouches().size());
}

// With two touches, indices 0 and 1 are valid. Others give a default Touch with finger 0 and phase
// Began, so compare with TouchCount first.
Touch Input::GetTouch(int index) {
    const auto& touches = State().GetTouches();
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButton(int button) {
    return State().IsMouseButtonHeld(button);
}

bool Input::GetMouseButtonDown(int button) {
    return State().IsMouseButtonPressed(button);
}

bool Input::GetMouseButtonUp(int button) {
    return State().IsMouseButtonReleased(button);
}

Vector2 Input::MousePosition() {
    return State().GetMousePosition();
}

Vector2 Input::MouseScrollDelta() {
    return State().GetScrollDelta();
}

// Returns a copy, which outlives the next delivery.
std::string Input::InputString() {
    return State().GetInputString();
}

void Input::InjectKeyDown(KeyCode key) {
    if (key != KeyCode::Count) {
        State().InjectKeyDown(key);
    }
}

void Input::InjectTouch(const Touch& touch) {
    State().InjectTouch(touch);
}

void Input::InjectMouseButton(int button, bool pressed) {
    State().InjectMouseButton(button, pressed);
}

void Input::InjectMousePosition(Vector2 position) {
    State().InjectMousePosition(position);
}

void Input::InjectMouseScroll(Vector2 delta) {
    State().InjectMouseScroll(delta);
}

void Input::InjectText(std::string_view utf8) {
    State().InjectText(utf8);
}

}  // namespace engine
