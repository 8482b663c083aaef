#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/CenterOnChild.h"

class UIListView;

// Centre-on-child over a recycling list: the pool's children stand in pool order, so a swipe past the
// next-page threshold moves to the item of the next or previous data index (read from the centred item's
// name) rather than to the next child.
class UICustomListViewCenterOnChild : public engine::ui::CenterOnChild {
public:
    void SetListView(UIListView* listView);
    UIListView* GetListView() const { return listView.Get(); }

    void Recenter() override;

private:
    // The item the swipe pages to from the centred one; none when it does not page.
    engine::Transform* PagedTarget() const;

    engine::Ref<UIListView> listView;
};
