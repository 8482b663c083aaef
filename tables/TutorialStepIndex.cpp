#include "tables/TutorialStepIndex.h"

void TutorialStepIndex::Rebuild(const Table<TutorialBETable>* table) {
    mTutorialBETable.Clear();
    if (table == nullptr)
        return;
    for (const auto& [key, step] : *table)
        mTutorialBETable.GetOrAdd(step.stage).InsertOrAssign(step.index, step);
}
