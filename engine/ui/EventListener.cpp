#include "engine/ui/EventListener.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine::ui {

EventListener& EventListener::Get(GameObject& object) { return object.GetOrAddComponent<EventListener>(); }

void EventListener::Click() {
    if (!mOnClick) {
        return;
    }
    try {
        mOnClick();
    } catch (const std::exception& exception) {
        Debug::LogException(exception, &GetGameObject());
    }
}

}  // namespace engine::ui
