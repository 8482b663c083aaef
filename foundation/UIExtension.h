#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class AtlasSprite;
class BasicSprite;
class Button;
class Label;
class ScrollView;
}  // namespace engine::ui

namespace GameCore::Utils {

// Null-safe helpers over the widget toolkit. A missing (null or destroyed) widget is ignored.
class UIExtension {
public:
    // Replaces the object's click handler (an assignment, not an addition); a null callback clicks to nothing.
    static void SetOnClickEvent(engine::GameObject* go, std::function<void()> callback);
    // Makes the callback the button's only click handler.
    static void OnClickEvent(engine::ui::Button* button, std::function<void()> callback);
    static void SetText(engine::ui::Label* label, std::string text);
    // Atlas sprites take the name; every kind is made pixel perfect when snap is set.
    static void SetSprite(engine::ui::BasicSprite* sprite, std::string spriteName, bool snap);
    static void SetColor(engine::ui::AtlasSprite* sprite, engine::Color color);
    // Normal or disabled state at once, the collider follows; a disabled button's sprites turn grey unless
    // isOnlyCol is set or their sprite name is listed in notApplySprites.
    static void SetButtonEnable(engine::ui::Button* button, bool enable,
                                const std::span<const std::string>* notApplySprites, bool isOnlyCol);
    // Brings the world point to the centre of the scroll view's clip region, as far as its content allows;
    // at once, or by the panel's spring, then onFinished. A missing scroll view or panel does nothing.
    static void ScrollToTarget(engine::ui::ScrollView* sv, engine::Vector3 target, bool isImmediately,
                               std::function<void()> onFinished);
};

}  // namespace GameCore::Utils
