#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "ui/UIBaseWindow.h"
#include "ui/UILayerTypes.h"

// The parts window templates are built from: the window behaviour with its main panel, a show animator,
// labels, buttons and sprites of the placeholder atlas. Looks come with the toolkit's drawing.
namespace UIWindowTemplate {

inline constexpr const char* kAtlas = "ui_common";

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

engine::GameObject& AddChild(engine::GameObject& parent, std::string name);
engine::ui::Label& AddLabel(engine::GameObject& parent, std::string name, std::string text = {});
engine::ui::AtlasSprite& AddSprite(engine::GameObject& parent, std::string name, std::string_view spriteName,
                                   engine::Vector2 size);
// A button whose label is its child "Label".
engine::ui::Button& AddButton(engine::GameObject& parent, std::string name,
                              engine::ui::Label** label = nullptr);

// A frame with a title from the text table and a close button running onClose.
void AddFrame(engine::GameObject& root, int32_t titleText, std::function<void()> onClose);

}  // namespace UIWindowTemplate

// The templates of the framework's own windows, under their rows' paths.
void RegisterUIWindowTemplates();
