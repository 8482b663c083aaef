/*
 * Shows one reward as an item widget, created on first use, and a text line built from the item
 * table.
 */
#include "screens/progression/UIScrollItemReward.h"

#include "foundation/Text.h"
#include "shell/UIUtils.h"
#include "tables/GameTableManager.h"

void UIScrollItemReward::SetInfo(std::int32_t itemIndex, std::int32_t count) {
    // The widget is made once per row and kept across rebinds.
    if (!mItem && mItemParent)
        mItem = GameCore::Utils::UIUtils::CreateItem(mItemParent.Get());
    if (mItem)
        mItem->SetInfo(itemIndex);
    if (!mDescText)
        return;
    // An index the table lacks gives the fixed unknown-item text; a known one with count 5 reads
    // as its name followed by "x5".
    const std::optional<ItemTable> item = GameTableManager::Instance().GetItemTable(itemIndex);
    mDescText->SetText(
        item ? GameCore::Utils::Text::Format("{0}x{1}", GameTableManager::GetText(item->name), count)
             : std::string(kUnknownItemText));
}
