#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The per-object receiver of pointer events: one handler per kind of event, assigned rather than added.
class EventListener : public Behaviour {
public:
    using Handler = std::function<void()>;

    // The object's listener, added when it has none.
    static EventListener& Get(GameObject& object);

    void SetOnClick(Handler handler) { mOnClick = std::move(handler); }
    bool HasOnClick() const { return static_cast<bool>(mOnClick); }
    void Click();

private:
    Handler mOnClick;
};

}  // namespace engine::ui
