/*
 * Turns quest records from the wire into the kept form, ignoring null ones.
 */
#include "net/DailyQuestData.h"

#include <memory>

void DailyQuestData::CopyValue(const WebDailyQuestData* web) {
    if (web == nullptr) {
        return;
    }
    mQuestIndex = web->mQuestIndex;
    mQuestValue = web->mQuestValue;
    mQuestComplete = web->mQuestComplete;
}

void DailyQuestDatas::SetData(const WebDailyQuestData* web) {
    if (web == nullptr) {
        return;
    }
    auto quest = std::make_shared<DailyQuestData>();
    quest->CopyValue(web);
    // Picks the inherited overload, which the class's using declaration keeps visible.
    SetData(std::move(quest));
}
