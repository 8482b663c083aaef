#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tables/TableEnums.h"
#include "ui/UIStandardItemBase.h"

// The behaviour of the standard item template: an item icon that the screens fill in. It has one view per
// item type and shows the one of the item's type; item rows carry no type, so every item is of none and no
// view shows.
class UIStandardItem : public engine::Behaviour {
public:
    static constexpr std::size_t kViewCount = 4;

    // The view of each type, GOODS to ADREMOVE; missing ones are skipped.
    std::array<engine::Ref<UIStandardItemBase>, kViewCount> mItemViews;

    static ItemType GetItemType(int64_t itemIndex);
    void SetInfo(int32_t itemIndex);
};
