#pragma once

#include "tables/OrderedMap.h"
#include "tables/StageTable.h"
#include "tables/Table.h"

#include <cstdint>

// Stages by play mode: tutorial, practice (PVE and FRIEND together) and ranked; REPLAY stages belong
// to none.
class StageIndex {
public:
    using StageMap = OrderedMap<std::int32_t, StageTable>;

    void Rebuild(const Table<StageTable>* table);  // WrapperStageTable

    // The map of a mode; none for a mode without one.
    const StageMap* GetStageTable(std::int32_t stageMode) const;
    std::int32_t GetModeFirstStageIndex(std::int32_t mode) const;

    const StageMap& TutorialStage() const { return mTutorialStage; }
    const StageMap& PVEStage() const { return mPVEStage; }
    const StageMap& PVPStage() const { return mPVPStage; }

private:
    StageMap mTutorialStage;
    StageMap mPVEStage;
    StageMap mPVPStage;
};
