#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "ui/UIOnOff.h"

// Template parts the progression windows share over the window template parts.
namespace ProgressionTemplateParts {

// The selected look bright, the other dimmed.
inline constexpr engine::Color kOnColor{1, 1, 1, 1};
inline constexpr engine::Color kOffColor{0.55f, 0.58f, 0.65f, 1};

enum class OffLook { TakesPress, Inert };

// A button with an on and an off look in one place; a look that takes presses runs the action with itself.
UIOnOffLabel AddOnOffButton(engine::GameObject& parent, std::string name, const std::string& caption,
                            engine::Vector2 position, engine::Vector2 size,
                            std::function<void(const engine::GameObject*)> action, OffLook offLook,
                            engine::GameObject** holderOut = nullptr);

// A row of tabs, each an on-and-off button whose press passes its look.
template <std::size_t N>
void AddTabs(engine::GameObject& parent, std::array<UIOnOff, N>& tabs,
             const std::array<std::string, N>& captions, float y, float width,
             const std::function<void(const engine::GameObject*)>& onTab) {
    const float step = width / static_cast<float>(N);
    for (std::size_t i = 0; i < N; ++i) {
        const float x = -width / 2 + step * (static_cast<float>(i) + 0.5f);
        tabs[i] = AddOnOffButton(parent, "Tab" + std::to_string(i), captions[i], {x, y}, {step - 20, 96},
                                 onTab, OffLook::TakesPress);
    }
}

}  // namespace ProgressionTemplateParts
