#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/UIEventHandler.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// The per-object receiver of pointer events: one handler per kind of event, assigned rather than added.
// Handlers receive the object they sit on; a throwing handler is logged and the event goes on.
class EventListener : public Behaviour, public UIEventHandler {
public:
    using Handler = std::function<void()>;
    using ObjectHandler = std::function<void(GameObject&)>;
    using FlagHandler = std::function<void(GameObject&, bool)>;
    using VectorHandler = std::function<void(GameObject&, Vector2)>;
    using FloatHandler = std::function<void(GameObject&, float)>;
    using TextHandler = std::function<void(GameObject&, std::string_view)>;

    // The object's listener, added when it has none.
    static EventListener& Get(GameObject& object);

    void SetOnClick(Handler handler) { mOnClick = std::move(handler); }
    bool HasOnClick() const { return static_cast<bool>(mOnClick); }
    void SetOnPress(FlagHandler handler) { mOnPress = std::move(handler); }
    void SetOnHover(FlagHandler handler) { mOnHover = std::move(handler); }
    void SetOnSelect(FlagHandler handler) { mOnSelect = std::move(handler); }
    void SetOnDragStart(ObjectHandler handler) { mOnDragStart = std::move(handler); }
    void SetOnDrag(VectorHandler handler) { mOnDrag = std::move(handler); }
    void SetOnDragEnd(ObjectHandler handler) { mOnDragEnd = std::move(handler); }
    void SetOnScroll(FloatHandler handler) { mOnScroll = std::move(handler); }
    void SetOnPan(VectorHandler handler) { mOnPan = std::move(handler); }
    void SetOnInput(TextHandler handler) { mOnInput = std::move(handler); }

    // Runs the click handler as a click on the object would.
    void Click();

    void OnClick() override { Click(); }
    void OnPress(bool pressed) override;
    void OnHover(bool over) override;
    void OnSelect(bool selected) override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;
    void OnScroll(float delta) override;
    void OnPan(Vector2 delta) override;
    void OnInput(std::string_view text) override;

private:
    template <class Callable, class... Args>
    void Run(const Callable& handler, Args&&... args);

    Handler mOnClick;
    FlagHandler mOnPress;
    FlagHandler mOnHover;
    FlagHandler mOnSelect;
    ObjectHandler mOnDragStart;
    VectorHandler mOnDrag;
    ObjectHandler mOnDragEnd;
    FloatHandler mOnScroll;
    VectorHandler mOnPan;
    TextHandler mOnInput;
};

}  // namespace engine::ui
