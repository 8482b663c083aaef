#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "ui/UIStandardItem.h"

// One reward of a reward list: the standard item widget under its parent and "name x count". No screen
// places it.
class UIScrollItemReward : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemReward";
    // Shown, as it stands, for an item the item table lacks.
    static constexpr const char* kUnknownItemText = "아이템 테이블에 없는 아이템 입니다.";

    void SetInfo(std::int32_t itemIndex, std::int32_t count);

    engine::Ref<engine::Transform> mItemParent;
    engine::Ref<engine::ui::Label> mDescText;

    const UIStandardItem* GetItem() const { return mItem.Get(); }

private:
    engine::Ref<UIStandardItem> mItem;
};
