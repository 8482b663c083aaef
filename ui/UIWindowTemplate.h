#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "ui/UIBaseWindow.h"
#include "ui/UILayerTypes.h"
#include "ui/UIListView.h"

// The parts window templates are built from: the window behaviour with its main panel, a show animator,
// labels, buttons and sprites of the placeholder atlas. Looks come with the toolkit's drawing.
namespace UIWindowTemplate {

inline constexpr const char* kAtlas = "ui_common";
// The palette's lit tint: what the player's attention is on (a focused field, a hovered button).
inline constexpr engine::Color kHighlightColor{1.0f, 0.85f, 0.35f, 1};

// Builds the placeholder atlas every template sprite is picked from and registers it under kAtlas.
void RegisterAtlas();

engine::ui::Panel& AddPanel(engine::GameObject& root, SortingLayerType layer);

// The window behaviour T on the template's root, its main panel on the layer, its band the order.
template <class T>
T& AddWindow(engine::GameObject& root, SortingLayerType layer,
             LayerInOrderType order = LayerInOrderType::Default) {
    T& window = root.AddComponent<T>();
    window.SetPanels(&AddPanel(root, layer));
    window.SetAwakeOrder(order);
    return window;
}

// "on" true shows, false plays the hide state, whose end sends InActive to the window (on the frame after
// the close, so the close callback runs first).
engine::Animator& AddShowAnimator(UIBaseWindow& window);

// Children are placed by their centre in the parent's space (y up); later parts draw over earlier ones.
engine::GameObject& AddChild(engine::GameObject& parent, std::string name, engine::Vector2 position = {});
engine::ui::Label& AddLabel(engine::GameObject& parent, std::string name, std::string text = {},
                            engine::Vector2 position = {});
// Keeps the label's text inside the box: it wraps at the box's width and its font shrinks until it fits.
void FitInside(engine::ui::Label& label, engine::Vector2 box);
// A sprite of the placeholder atlas; sprites with a border ("frame", "dialog", "button", "input") slice.
engine::ui::AtlasSprite& AddSprite(engine::GameObject& parent, std::string name, std::string_view spriteName,
                                   engine::Vector2 size, engine::Vector2 position = {});

inline constexpr engine::Vector2 kButtonSize{320, 96};
// A button with its sliced background, its touch box and its label, the child "Label".
engine::ui::Button& AddButton(engine::GameObject& parent, std::string name,
                              engine::ui::Label** label = nullptr, engine::Vector2 position = {},
                              engine::Vector2 size = kButtonSize);

inline constexpr engine::Vector2 kInputSize{720, 96};
// A one-line field with its sliced box, its touch box and its label, showing the placeholder while empty;
// while focused, its box lit and a caret after the text.
engine::ui::TextInput& AddTextInput(engine::GameObject& parent, std::string name, std::string placeholder,
                                    engine::ui::TextInput::InputType type, engine::Vector2 position = {},
                                    engine::Vector2 size = kInputSize);

// A vertical recycling list clipped to `clipSize` around its position, its rows built from the row
// template; its panel draws over the rest of the window. Its pool is built by the list refresh.
UIListView& AddListView(UIBaseWindow& window, engine::GameObject& parent, std::string name,
                        engine::Vector2 clipSize, std::string rowTemplate, engine::Vector2 position = {});

// A bar filled from the left over its dimmed background.
engine::ui::ProgressBar& AddBar(engine::GameObject& parent, std::string name, engine::Vector2 size,
                                engine::Vector2 position = {});

// A bar the player sets by pressing or dragging along it, from 0 at its left end.
engine::ui::Slider& AddSlider(engine::GameObject& parent, std::string name, engine::Vector2 size,
                              engine::Vector2 position = {});

inline constexpr engine::Vector2 kFrameSize{1000, 1600};
// A sliced frame with its title at the top and, unless onClose is empty, a close button in its top-right
// corner running it.
void AddFrame(engine::GameObject& root, std::string title, std::function<void()> onClose,
              engine::Vector2 size = kFrameSize);

}  // namespace UIWindowTemplate

// The templates of the framework's own windows, under their rows' paths.
void RegisterUIWindowTemplates();
