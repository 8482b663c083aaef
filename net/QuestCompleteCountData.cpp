/*
 * Keeps quest counts by key, either replacing a record or adding to it.
 */
#include "net/QuestCompleteCountData.h"

#include "net/ServerNumbers.h"

void WebQuestCompleteCountData::CopyValue(const QuestCompleteCountData& record) {
    mQuestKey = record.mQuestKey;
    mCompleteCount = record.mCompleteCount;
}

void QuestCompleteCountDatas::SetData(RecordPtr sData, bool) {
    SetData(std::move(sData));
}

void QuestCompleteCountDatas::AddData(const QuestCompleteCountData& sData) {
    if (const RecordPtr stored = GetData(KeyOf(sData))) {
        // The sum goes through ClampedSum, not a plain +, and changes the stored record in place.
        stored->mCompleteCount = ServerNumbers::ClampedSum(stored->mCompleteCount, sData.mCompleteCount);
        return;
    }
    SetData(sData);
}
