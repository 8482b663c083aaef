#pragma once

#include "battle/BattleTables.h"

// The battle's reads of the table store, without creating the store: before it exists there are no rows and
// the configuration is the default record.
class StoreBattleTables final : public BattleTables {
public:
    // Constant-initialised: the battle's tables point at it from before any other static is made.
    static const StoreBattleTables kStore;

    const CardWappingTable* GetCard(std::int64_t cardIndex) const override;
    const SystemEffectTable* GetSystemEffect(SystemEffectType type) const override;
    const StageTable* GetStage(std::int32_t stageIndex) const override;
    const BEConfiguration& GetConfiguration() const override;
    std::string GetTextById(std::int32_t textId) const override;
};
