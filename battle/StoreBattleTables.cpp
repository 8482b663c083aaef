/*
 * Answers a battle's table look-ups by passing each on to the game table manager, giving null or
 * an empty text when a card or text is asked for before that manager exists.
 */
#include "battle/StoreBattleTables.h"

#include "tables/GameTableManager.h"

// With constinit the build fails if kStore needs run-time initialisation, so new members must be
// constant-initialisable.
constinit const StoreBattleTables StoreBattleTables::kStore;

const CardWappingTable* StoreBattleTables::GetCard(std::int64_t cardIndex) const {
    const GameTableManager* store = GameTableManager::Live();
    return store ? store->GetCardWappingTable(cardIndex) : nullptr;
}

const SystemEffectTable* StoreBattleTables::GetSystemEffect(SystemEffectType type) const {
    return GameTableManager::GetRow<SystemEffectTable>(static_cast<std::int32_t>(type));
}

const StageTable* StoreBattleTables::GetStage(std::int32_t stageIndex) const {
    return GameTableManager::GetRow<StageTable>(stageIndex);
}

const BEConfiguration& StoreBattleTables::GetConfiguration() const {
    return *GameTableManager::LiveSystemConf();
}

std::string StoreBattleTables::GetTextById(std::int32_t textId) const {
    return GameTableManager::IsInstance() ? GameTableManager::GetText(textId) : std::string();
}
