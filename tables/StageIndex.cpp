/*
 * Sorts the loaded stage rows into one map per group of play modes and answers lookups by mode
 * number. Rebuild fills the maps from the stage table and has to run again whenever that table
 * changes, because the maps hold their own rows. GetStageTable picks the map for a mode, and
 * GetModeFirstStageIndex searches that map for the first stage of exactly that mode.
 */
#include "tables/StageIndex.h"

// Clearing comes before the null check, so a null table leaves three empty maps rather than the
// stages of an earlier load.
void StageIndex::Rebuild(const Table<StageTable>* table) {
    mTutorialStage.Clear();
    mPVEStage.Clear();
    mPVPStage.Clear();
    if (table == nullptr)
        return;
    for (const auto& [key, stage] : *table) {
        switch (stage.stageMode) {
            case StageModeType::Tutorial:
                // The map key is the row's own index field, not the key the table filed it under.
                mTutorialStage.InsertOrAssign(stage.index, stage);
                break;
            case StageModeType::PVE:
            // Practice and friend stages share one map, so a reader who needs just one of the two
            // must still check stageMode on each row.
            case StageModeType::FRIEND:
                mPVEStage.InsertOrAssign(stage.index, stage);
                break;
            case StageModeType::PVP:
                mPVPStage.InsertOrAssign(stage.index, stage);
                break;
            // REPLAY rows and unlisted mode values end here and are found through none of the
            // maps.
            default:
                break;
        }
    }
}

// The pointer refers to a member of this index, so the caller must not free it, and a later
// Rebuild changes what it shows. PVE (1) and FRIEND (3) give the same pointer.
const StageIndex::StageMap* StageIndex::GetStageTable(std::int32_t stageMode) const {
    switch (static_cast<StageModeType>(stageMode)) {
        case StageModeType::Tutorial:
            return &mTutorialStage;
        case StageModeType::PVE:
        case StageModeType::FRIEND:
            return &mPVEStage;
        case StageModeType::PVP:
            return &mPVPStage;
        default:
            return nullptr;
    }
}

// Zero means that no stage was found, so a stage whose index is 0 could not be told apart from
// that answer.
std::int32_t StageIndex::GetModeFirstStageIndex(std::int32_t mode) const {
    // FRIEND is 3, so mode 4 (REPLAY) and above stop here; negative modes pass this test and end
    // at the null map below.
    if (mode > static_cast<std::int32_t>(StageModeType::FRIEND))
        return 0;
    const StageMap* stages = GetStageTable(mode);
    if (stages == nullptr || stages->Empty())
        return 0;
    for (const auto& [index, stage] : *stages) {
        // The shared practice map makes this test necessary: for mode 1 a FRIEND row that comes
        // first is skipped, and the first PVE row gives the answer.
        if (static_cast<std::int32_t>(stage.stageMode) == mode)
            return stage.index;
    }
    return 0;
}
