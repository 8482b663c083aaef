/*
 * Passes each pointer event to the one handler assigned for its kind, along with the object and
 * the event's value. Every event method, and the click, goes through Run, which deals with empty
 * and throwing handlers in one place.
 */
#include "engine/ui/EventListener.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

EventListener& EventListener::Get(GameObject& object) {
    return object.GetOrAddComponent<EventListener>();
}

// Does nothing for an empty handler. Assigning a std::function destroys its old target, which
// without the copy could be the very code that is running.
template <class Callable, class... Args>
void EventListener::Run(const Callable& handler, Args&&... args) {
    if (!handler) {
        return;
    }
    // The handler may assign a new one of its kind; run a copy.
    const Callable running = handler;
    // Only exceptions derived from std::exception are logged here; others pass on to the caller.
    try {
        running(std::forward<Args>(args)...);
    } catch (const std::exception& exception) {
        Debug::LogException(exception, &GetGameObject());
    }
}

void EventListener::Click() {
    Run(mOnClick);
}
void EventListener::OnPress(bool pressed) {
    Run(mOnPress, GetGameObject(), pressed);
}
void EventListener::OnHover(bool over) {
    Run(mOnHover, GetGameObject(), over);
}
void EventListener::OnSelect(bool selected) {
    Run(mOnSelect, GetGameObject(), selected);
}
void EventListener::OnDragStart() {
    Run(mOnDragStart, GetGameObject());
}
void EventListener::OnDrag(Vector2 delta) {
    Run(mOnDrag, GetGameObject(), delta);
}
void EventListener::OnDragEnd() {
    Run(mOnDragEnd, GetGameObject());
}
void EventListener::OnScroll(float delta) {
    Run(mOnScroll, GetGameObject(), delta);
}
void EventListener::OnPan(Vector2 delta) {
    Run(mOnPan, GetGameObject(), delta);
}
void EventListener::OnInput(std::string_view text) {
    Run(mOnInput, GetGameObject(), text);
}

}  // namespace engine::ui
