#pragma once

#include <memory>
#include <optional>

#include "net/DailyQuestData.h"
#include "tables/QuestTable.h"

// A daily quest with its quest row, as the quest screens list it.
struct DailyQuestWrappingData {
    std::shared_ptr<DailyQuestData> dailyQuestData;
    std::optional<QuestTable> questTable;
};
