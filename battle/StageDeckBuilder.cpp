/*
 * Builds a stage's card lists as plain card records, filled in place in the caller's vector. The
 * stage row supplies the stat bonus and the extra card, the deck row the card indices, and the
 * card table the base numbers. The steps are separate and their order matters: a shuffle run after
 * the extra card is put in front may move it away, and a cut drops cards from the back.
 */
#include "battle/StageDeckBuilder.h"

#include <algorithm>
#include <utility>

#include "battle/BattleTables.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "tables/GameTableManager.h"

namespace {

const StageDeckTable* FindDeckRow(bool bMyPlayer, std::int32_t stageIndex) {
    if (!GameTableManager::IsInstance()) {
        return nullptr;
    }
    const GameTableManager& tables = GameTableManager::Instance();
    return bMyPlayer ? tables.GetMyDeckTable(stageIndex) : tables.GetOtherDeckTable(stageIndex);
}

}  // namespace

void StageDeckBuilder::PlayerDeckSetting(bool bMyPlayer,
                                         std::vector<CardData>& sSelectUserDeckCardDatas) const {
    sSelectUserDeckCardDatas.clear();
    const auto stage = BattleTables::FindStage(mStageIndex);
    const StageDeckTable* deck = stage ? FindDeckRow(bMyPlayer, mStageIndex) : nullptr;
    if (!deck) {
        return;
    }
    for (std::size_t i = 0; i < deck->cardList.size(); ++i) {
        const auto card = BattleTables::FindCard(deck->cardList[i]);
        if (!card) {
            continue;
        }
        CardData data;
        // The serial number is the place in the deck row plus one: if the second of three cards
        // has no row, the others get 1 and 3.
        data.mCardSN = static_cast<std::int64_t>(i) + 1;
        data.mIndex = card->table.index;
        data.mAtk = card->table.atk + stage->addStatAtk;
        data.mHP = card->table.hp + stage->addStatHP;
        sSelectUserDeckCardDatas.push_back(data);
    }
}

void StageDeckBuilder::MakeAdVantageCard(std::vector<CardData>& lUserCardData) const {
    const auto stage = BattleTables::FindStage(mStageIndex);
    if (!stage) {
        engine::Debug::LogError("OnEnterScene NotFound StageIndex :" + std::to_string(mStageIndex));
        return;
    }
    // Zero or a negative index means the stage has no extra card.
    if (stage->startExtraCard <= 0) {
        return;
    }
    const auto card = BattleTables::FindCard(stage->startExtraCard);
    if (!card) {
        return;
    }
    CardData extra;
    extra.mIndex = card->table.index;
    extra.mAtk = card->table.atk;
    extra.mHP = card->table.hp;
    lUserCardData.insert(lUserCardData.begin(), extra);
}

void StageDeckBuilder::ShuffleCardDeck(std::vector<CardData>& lSelectUserDeckCardDatas) {
    const int count = static_cast<int>(lSelectUserDeckCardDatas.size());
    for (int i = 0; i < count; ++i) {
        // Each place takes a card from those not yet settled, i included so that a card may stay
        // put.
        const int pick = engine::Random::Range(i, count);
        std::swap(lSelectUserDeckCardDatas[static_cast<std::size_t>(i)],
                  lSelectUserDeckCardDatas[static_cast<std::size_t>(pick)]);
    }
}

void StageDeckBuilder::CutToCount(std::vector<CardData>& cards, std::int32_t maxCard) {
    // A negative limit counts as 0 and empties the list.
    const auto keep = static_cast<std::size_t>(std::max(maxCard, 0));
    if (cards.size() > keep) {
        cards.resize(keep);
    }
}
