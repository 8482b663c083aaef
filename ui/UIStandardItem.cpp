/*
 * Switches on the view whose array position equals the item's type number, switches the others
 * off, and passes the item on to the shown view.
 */
#include "ui/UIStandardItem.h"

#include "foundation/SceneObjectExtensions.h"

ItemType UIStandardItem::GetItemType(int64_t /*itemIndex*/) {
    // Item rows carry no type.
    return ItemType::NONE;
}

void UIStandardItem::SetInfo(int32_t itemIndex) {
    const auto type = static_cast<int32_t>(GetItemType(itemIndex));
    for (std::size_t index = 0; index < mItemViews.size(); ++index) {
        UIStandardItemBase* view = mItemViews[index].Get();
        if (!view)
            continue;
        // A type outside 0 to 3 matches no position, so the views all go off.
        const bool shown = static_cast<int32_t>(index) == type;
        GameCore::Utils::SceneObjectExtensions::SetActiveSelf(&view->GetGameObject(), shown);
        if (shown)
            view->SetInfo(itemIndex);
    }
}
