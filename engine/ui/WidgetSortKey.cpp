#include "engine/ui/WidgetSortKey.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// Below everything the object's panel draws (the default key without a panel).
DrawSortKey BottomOfPanel(const GameObject& object) {
    DrawSortKey key;
    if (const Panel* panel = Panel::Find(object)) {
        key = panel->GetDrawCallKey(0);
        key.depth = 0;
        key.creationOrder = 0;
    }
    return key;
}

// The key the widget was drawn with; one that never drew stands by its depth at the bottom of its panel.
DrawSortKey KeyOf(const Widget& widget) {
    if (const std::optional<DrawSortKey> drawn = widget.GetDrawSortKey()) {
        return *drawn;
    }
    DrawSortKey key = BottomOfPanel(widget.GetGameObject());
    key.depth = widget.GetDepth();
    key.creationOrder = widget.GetCreationOrder();
    return key;
}

}  // namespace

DrawSortKey WidgetSortKey::Of(const GameObject& object) {
    if (const Widget* own = object.GetComponent<Widget>()) {
        return KeyOf(*own);
    }
    // A collider without a widget of its own takes the topmost widget below it, as that is what shows.
    DrawSortKey topmost = BottomOfPanel(object);
    for (const Widget* widget : object.GetComponentsInChildren<Widget>()) {
        topmost = std::max(topmost, KeyOf(*widget));
    }
    return topmost;
}

}  // namespace engine::ui
