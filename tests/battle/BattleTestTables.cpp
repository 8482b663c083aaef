#include "tests/battle/BattleTestTables.h"

BattleTestTables::BattleTestTables() {
    mConfiguration.maxMana = 10;
    mConfiguration.maxCardOnHand = 10;
    mConfiguration.maxCard = 30;
    mConfiguration.emptyCardDmg = 2;
    mConfiguration.slotMax = 5;
    AddCard(kAvatar, CardType::player, 0, 0, 30, 3);
    mPrevious = Install(this);
}

BattleTestTables::~BattleTestTables() {
    Install(mPrevious);
}

CardWappingTable& BattleTestTables::AddCard(std::int64_t index, CardType type, std::int16_t cost,
                                            std::int32_t atk, std::int32_t hp, std::int32_t speed,
                                            std::int32_t quickAction) {
    CardWappingTable& card = mCards[index];
    card.table.index = static_cast<std::int32_t>(index);
    card.table.baseId = static_cast<std::int32_t>(index) * 10;
    card.table.type = type;
    card.table.cost = cost;
    card.table.atk = atk;
    card.table.hp = hp;
    card.table.speed = speed;
    card.QuickAction = quickAction;
    return card;
}

SystemEffectTable& BattleTestTables::AddSystemEffect(SystemEffectType type, std::int32_t isGood,
                                                     std::int32_t stackSubTime) {
    SystemEffectTable& row = mEffects[type];
    row.index = static_cast<std::int32_t>(type);
    row.systemEffect = type;
    row.isGood = isGood;
    row.stackSubTime = stackSubTime;
    return row;
}

StageTable& BattleTestTables::AddStage(std::int32_t index) {
    StageTable& stage = mStages[index];
    stage.index = index;
    return stage;
}

const CardWappingTable* BattleTestTables::GetCard(std::int64_t cardIndex) const {
    const auto found = mCards.find(cardIndex);
    return found == mCards.end() ? nullptr : &found->second;
}

const SystemEffectTable* BattleTestTables::GetSystemEffect(SystemEffectType type) const {
    const auto found = mEffects.find(type);
    return found == mEffects.end() ? nullptr : &found->second;
}

const StageTable* BattleTestTables::GetStage(std::int32_t stageIndex) const {
    const auto found = mStages.find(stageIndex);
    return found == mStages.end() ? nullptr : &found->second;
}

std::string BattleTestTables::GetTextById(std::int32_t textId) const {
    const auto found = mTexts.find(textId);
    return found == mTexts.end() ? std::string() : found->second;
}
