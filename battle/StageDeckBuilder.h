#pragma once

#include <cstdint>
#include <vector>

#include "net/CardData.h"

// The decks of a stage game, built from the stage's deck rows and the card table.
class StageDeckBuilder {
public:
    explicit StageDeckBuilder(std::int32_t stageIndex) : mStageIndex(stageIndex) {}

    // The stage's own deck for the local player (its deckUser row) or one of the computer's (deckAiList,
    // drawn with the engine's generator), each card with the stage's bonus. Left empty without a stage or
    // deck row; a card index without a card row is skipped and its serial number is not reused.
    void PlayerDeckSetting(bool bMyPlayer, std::vector<CardData>& sSelectUserDeckCardDatas) const;
    // The stage's extra card, without the bonus, in front of the list; nothing when the stage has none.
    void MakeAdVantageCard(std::vector<CardData>& lUserCardData) const;

    // In place, with the engine's generator: stage decks are shuffled apart from the shared random table.
    static void ShuffleCardDeck(std::vector<CardData>& lSelectUserDeckCardDatas);
    static void CutToCount(std::vector<CardData>& cards, std::int32_t maxCard);

private:
    std::int32_t mStageIndex;
};
