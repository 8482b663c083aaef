#pragma once

namespace engine {
class GameObject;
}

// A card view built inside a window draws in its window's band: every renderer under it takes the sorting
// layer and order of the nearest panel above it. The view's own parts keep their order among themselves by
// the order they were built in, so popups numbered after the panel still cover the art. The view is cut to
// the panel's clip.
class CardViewPanelOrder {
public:
    static void Take(engine::GameObject& view);
};
