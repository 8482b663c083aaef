/*
 * Reads deck limits and slot prices from the loaded configurations and turns a card count into its
 * caption. Each getter gives 0 when its configuration is absent.
 */
#include "screens/cards/DeckRules.h"

#include "foundation/Text.h"
#include "tables/GameTableManager.h"

namespace {

constexpr int32_t kCompleteCountText = 1022001;
constexpr int32_t kIncompleteCountText = 1022002;

}  // namespace

int32_t DeckRules::MaxCard() {
    const auto& conf = GameTableManager::Instance().SystemConf();
    return conf ? conf->maxCard : 0;
}

int32_t DeckRules::SameCardLimit() {
    const auto& conf = GameTableManager::Instance().SystemConf();
    return conf ? conf->deckSameCardLimit : 0;
}

int32_t DeckRules::SlotMax() {
    const auto& conf = GameTableManager::Instance().ContentsConf();
    return conf ? conf->deckSlotMax : 0;
}

int32_t DeckRules::SlotAddCost() {
    const auto& conf = GameTableManager::Instance().ContentsConf();
    return conf ? conf->deckSlotAddCost : 0;
}

std::string DeckRules::CountText(int32_t count) {
    const int32_t maxCard = MaxCard();
    // Only an exact match takes the complete text: with a maximum of 30, a count of 30 does, while
    // 29 and 31 both take the incomplete one.
    const int32_t textId = count == maxCard ? kCompleteCountText : kIncompleteCountText;
    return GameCore::Utils::Text::Format(GameTableManager::GetText(textId), count, maxCard);
}
