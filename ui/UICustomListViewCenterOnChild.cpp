/*
 * Decides which list item to settle on when a scroll ends. Recenter first asks PagedTarget for the
 * neighbour a swipe leads to, then falls back to the child closest to the picking point. Without a
 * list view the base class does all the work.
 */
#include "ui/UICustomListViewCenterOnChild.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollView.h"
#include "ui/UIListView.h"

namespace {

std::optional<int> DataIndexOf(const engine::GameObject& item) {
    const std::string& name = item.GetName();
    int index = 0;
    // The whole name must be a number: "12" gives 12, while "12a" or an empty name gives nothing
    // and the closest child is used.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc{} || end != name.data() + name.size()) {
        return std::nullopt;
    }
    return index;
}

}  // namespace

void UICustomListViewCenterOnChild::SetListView(UIListView* view) {
    listView = engine::Ref<UIListView>(view);
}

engine::Transform* UICustomListViewCenterOnChild::PagedTarget() const {
    engine::GameObject* centered = GetCenteredObject();
    float delta = 0;
    if (!centered || !SwipeDelta(delta) || engine::Mathf::Abs(delta) <= GetNextPageThreshold()) {
        return nullptr;
    }
    const std::optional<int> index = DataIndexOf(*centered);
    if (!index) {
        return nullptr;
    }
    // Recenter has already checked that listView is set. A positive delta goes back and a negative
    // one forward: from item 5, to 4 or 6.
    engine::GameObject* next = listView->GetItemObject(delta > 0 ? *index - 1 : *index + 1);
    // Past either end of the data the centred item stays.
    return next && next->IsActiveSelf() ? &next->GetTransform() : &centered->GetTransform();
}

void UICustomListViewCenterOnChild::Recenter() {
    if (!listView) {
        CenterOnChild::Recenter();
        return;
    }
    engine::ui::ScrollView* scrollView = FindScrollView() ? GetScrollView() : nullptr;
    if (!scrollView || !scrollView->GetPanel() || GetTransform().GetChildCount() == 0) {
        return;
    }
    engine::Transform* target = PagedTarget();
    if (!target) {
        target = ClosestChild(PickingPoint());
    }
    if (target) {
        CenterOn(*target);
    }
}
