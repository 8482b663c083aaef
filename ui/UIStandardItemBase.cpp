/*
 * Fills a view from the item's table row; both parts are set even without a row, so a reused view
 * keeps nothing of its former item.
 */
#include "ui/UIStandardItemBase.h"

#include <optional>

#include "tables/GameTableManager.h"

void UIStandardItemBase::SetInfo(int32_t itemIndex) {
    const std::optional<ItemTable> row = GameTableManager::Instance().GetItemTable(itemIndex);
    if (engine::ui::AtlasSprite* icon = mIcon.Get())
        icon->SetSpriteName(row ? row->icon : std::string());
    if (engine::BoxCollider2D* touch = mTouch.Get())
        touch->SetEnabled(row.has_value());
}
