#include "engine/ui/WidgetSortKey.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// A collider without a drawn widget of its own takes the topmost drawn widget below it, as that is what
// shows.
std::optional<DrawSortKey> DrawnKey(const GameObject& object) {
    if (const Widget* own = object.GetComponent<Widget>(); own && own->GetDrawSortKey()) {
        return own->GetDrawSortKey();
    }
    std::optional<DrawSortKey> topmost;
    for (const Widget* widget : object.GetComponentsInChildren<Widget>()) {
        const std::optional<DrawSortKey> key = widget->GetDrawSortKey();
        if (key && (!topmost || *key > *topmost)) {
            topmost = key;
        }
    }
    return topmost;
}

}  // namespace

DrawSortKey WidgetSortKey::Of(const GameObject& object) {
    if (const std::optional<DrawSortKey> drawn = DrawnKey(object)) {
        return *drawn;
    }
    // Nothing drawn: the collider stands at the bottom of its panel.
    if (const Panel* panel = Panel::Find(object)) {
        DrawSortKey key = panel->GetDrawCallKey(0);
        key.depth = 0;
        key.creationOrder = 0;
        return key;
    }
    return {};
}

}  // namespace engine::ui
