#pragma once

namespace engine {
class GameObject;
namespace ui {
class Panel;
}
}  // namespace engine

// A card view in a scrolling list is cut to the list's clip, as the list's widgets are: a recycled cell half
// past the list's edge shows only the half inside it. Renderers that already follow a clip keep theirs.
class CardViewClip {
public:
    static void CutToPanel(engine::GameObject& view, const engine::ui::Panel& panel);
};
