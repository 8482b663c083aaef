#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PopupList.h"
#include "shell/CardFilterData.h"

// The sort order's popup list of the eight order names.
class UICardDeck_Filter_Sort : public engine::Behaviour {
public:
    using SelectSort = std::function<void(CardSortType)>;
    static constexpr int32_t kChangeSound = 152;

    engine::Ref<engine::ui::PopupList> mSortPopupList;

    void Init(CardSortType sortType, SelectSort onSelect);
    // The popup's value changed to that option text.
    void OnChangeSort(const std::string& optionText);
    CardSortType GetCurrent() const { return eCurrentSortType; }

private:
    void FillOptions();

    CardSortType eCurrentSortType = CardSortType::Cost_highest;
    SelectSort onSelectSort;
    bool bInitResolution = true;
    std::map<std::string, CardSortType> mSortOptions;
};
