#pragma once

#include "tables/CardTable.h"
#include "tables/SystemEffectData.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <vector>

// A card row joined with the targeting of its magic row and its effect slots as effect records;
// the form in which the battle and the card views read a card.
struct CardWappingTable {
    CardTable table;
    std::int32_t effectDirection = 0;
    TargetAIType eTargetAI{};
    std::int32_t Select = 0;
    std::int32_t QuickAction = 0;
    TargetRangeType eTargetRangeType{};
    std::vector<SystemEffectData> lSelectCardMagicSystemEffectData;  // slot s1
    std::vector<SystemEffectData> lUsedCardSystemEffectData;         // slots a1, a2
    std::vector<SystemEffectData> lUnitSystemEffectData;             // slot p1
    std::vector<std::int32_t> lSubTooltipInfoList;                   // tooltip keys, no repeats
    std::vector<std::int32_t> lSubCardInfoList;                      // cards the effects bring into play
    std::vector<std::int32_t> lSubCardInfoKeywordList;               // keyword text id per entry above
};
