#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "battle/BattleTables.h"

// Small in-memory tables for the battle rules, installed for the lifetime of the object.
class BattleTestTables final : public BattleTables {
public:
    static constexpr std::int64_t kAvatar = 1;

    BattleTestTables();
    ~BattleTestTables() override;
    BattleTestTables(const BattleTestTables&) = delete;
    BattleTestTables& operator=(const BattleTestTables&) = delete;

    CardWappingTable& AddCard(std::int64_t index, CardType type, std::int16_t cost, std::int32_t atk,
                              std::int32_t hp, std::int32_t speed, std::int32_t quickAction = 1);
    SystemEffectTable& AddSystemEffect(SystemEffectType type, std::int32_t isGood, std::int32_t stackSubTime);
    StageTable& AddStage(std::int32_t index);
    void AddText(std::int32_t id, std::string text) { mTexts[id] = std::move(text); }
    BEConfiguration& Configuration() { return mConfiguration; }

    const CardWappingTable* GetCard(std::int64_t cardIndex) const override;
    const SystemEffectTable* GetSystemEffect(SystemEffectType type) const override;
    const StageTable* GetStage(std::int32_t stageIndex) const override;
    const BEConfiguration& GetConfiguration() const override { return mConfiguration; }
    std::string GetTextById(std::int32_t textId) const override;

private:
    std::map<std::int64_t, CardWappingTable> mCards;
    std::map<SystemEffectType, SystemEffectTable> mEffects;
    std::map<std::int32_t, StageTable> mStages;
    std::map<std::int32_t, std::string> mTexts;
    BEConfiguration mConfiguration;
    const BattleTables* mPrevious = nullptr;
};
