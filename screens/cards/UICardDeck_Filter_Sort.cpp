/*
 * Offers the sort orders in a popup list and translates between the displayed text and the order
 * it stands for. The popup reports only text, so the map filled on the first Init is what turns a
 * choice back into a sort type.
 */
#include "screens/cards/UICardDeck_Filter_Sort.h"

#include <cstdint>
#include <utility>

#include "tables/GameTableManager.h"
#include "ui/UIHost.h"

namespace {

// In the order the popup lists them.
constexpr std::pair<int32_t, CardSortType> kOptions[] = {
    {1022036, CardSortType::Cost_highest},  {1022037, CardSortType::Cost_lowest},
    {1022034, CardSortType::Grade_highest}, {1022035, CardSortType::Grade_lowest},
    {1022038, CardSortType::ATK_highest},   {1022039, CardSortType::ATK_lowest},
    {1022040, CardSortType::HP_highest},    {1022041, CardSortType::HP_lowest},
};

}  // namespace

void UICardDeck_Filter_Sort::FillOptions() {
    bInitResolution = false;
    engine::ui::PopupList* list = mSortPopupList.Get();
    for (const auto& [textId, sortType] : kOptions) {
        const std::string text = GameTableManager::GetText(textId);
        // Two orders with the same text could not be told apart later, so the first keeps the text
        // and the second is not listed.
        if (!mSortOptions.emplace(text, sortType).second)
            continue;
        if (list)
            list->AddItem(text);
    }
}

void UICardDeck_Filter_Sort::Init(CardSortType sortType, SelectSort onSelect) {
    onSelectSort = std::move(onSelect);
    if (bInitResolution)
        FillOptions();
    // Set before SetValue, so a change report for this same order would play no sound.
    eCurrentSortType = sortType;
    engine::ui::PopupList* list = mSortPopupList.Get();
    if (!list)
        return;
    for (const auto& [text, type] : mSortOptions) {
        if (type == sortType)
            list->SetValue(text);
    }
}

void UICardDeck_Filter_Sort::OnChangeSort(const std::string& optionText) {
    const auto found = mSortOptions.find(optionText);
    if (found == mSortOptions.end())
        return;
    // Choosing the current order again is silent but still calls the callback.
    if (found->second != eCurrentSortType)
        UIHost::Get().PlaySound(kChangeSound);
    eCurrentSortType = found->second;
    if (onSelectSort)
        onSelectSort(eCurrentSortType);
}
