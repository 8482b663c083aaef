#pragma once

#include "tables/OrderedMap.h"
#include "tables/Table.h"
#include "tables/TutorialBETable.h"

#include <cstdint>

// The battle tutorial steps by stage, each stage's steps in file order.
class TutorialStepIndex {
public:
    using StepMap = OrderedMap<std::int32_t, TutorialBETable>;

    void Rebuild(const Table<TutorialBETable>* table);  // WrapperTutorialTable
    const StepMap* GetTutorialBEStageData(std::int32_t stageIndex) const {
        return mTutorialBETable.Find(stageIndex);
    }

private:
    OrderedMap<std::int32_t, StepMap> mTutorialBETable;
};
