/*
 * Draws random battles out of the loaded stage and card tables and describes them as text for test
 * output. FromTables picks the stages and cards that qualify, Next chooses a stage and fills in
 * what that stage leaves open, and DrawDeck deals decks within the copy limit. The drawer's draws
 * share one generator, so adding, removing or reordering a draw changes the battles that a known
 * seed gives.
 */
#include "tests/battle/corpus/CorpusCase.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "battle/BattleTables.h"
#include "battle/UnitBaseManager.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"
#include "tables/StageTable.h"

namespace corpus_test {

namespace {

const char* MoverName(Mover mover) {
    return mover == Mover::Computer ? "computer" : "random plays";
}

// Modes other than these two count as online in FromTables.
bool IsOffline(StageModeType mode) {
    return mode == StageModeType::Tutorial || mode == StageModeType::PVE;
}

// Writes for example ", deck {3,3,7}", and nothing at all for an empty deck.
void AppendDeck(std::ostream& text, const char* name, const std::vector<std::int64_t>& deck) {
    if (deck.empty()) {
        return;
    }
    text << ", " << name << " {";
    for (std::size_t i = 0; i < deck.size(); ++i) {
        text << (i ? "," : "") << deck[i];
    }
    text << "}";
}

constexpr float kReplayTimeScales[] = {0.5f, 1.0f, 2.0f, 4.0f, 8.0f};
constexpr float kLiveTimeScales[] = {1.0f, 8.0f};

}  // namespace

std::string CorpusCase::Describe() const {
    std::ostringstream text;
    text << "stage " << stage << " (mode " << static_cast<int>(mode) << "), seed index " << randomSeedIndex
         << ", first mover "
         << (localMovesFirst ? (*localMovesFirst ? "local" : "other") : std::string("from the stage row"))
         << ", local " << MoverName(local) << ", other " << MoverName(other) << ", move seed " << moveSeed
         << ", live x" << liveTimeScale << ", replay x" << replayTimeScale;
    AppendDeck(text, "deck", deck);
    AppendDeck(text, "other deck", otherDeck);
    return text.str();
}

CorpusCaseDrawer CorpusCaseDrawer::FromTables(std::uint64_t seed, bool bOnline) {
    std::vector<CorpusStage> stages;
    std::vector<std::int64_t> cards;
    const GameTableManager& tables = GameTableManager::Instance();
    // A missing table just leaves its list empty, so GetStages must be checked before Next is
    // called.
    if (const Table<StageTable>* rows = tables.FindTable<StageTable>()) {
        for (const auto& [index, stage] : *rows) {
            // The sample stages; the test stages of the fixture lie above them.
            if (index >= 900 || IsOffline(stage.stageMode) == bOnline) {
                continue;
            }
            // Online the login answer deals both decks and names the first mover.
            stages.push_back({index, stage.stageMode, bOnline || stage.deckUser <= 0,
                              bOnline || stage.firstTurn == 0, bOnline});
        }
    }
    if (const Table<CardTable>* rows = tables.FindTable<CardTable>()) {
        for (const auto& [index, card] : *rows) {
            if (card.type == CardType::unit || card.type == CardType::magic) {
                cards.push_back(index);
            }
        }
    }
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    return CorpusCaseDrawer(seed, std::move(stages), std::move(cards), conf.maxCard, conf.deckSameCardLimit);
}

// A copy limit below one is raised to one; with zero, DrawDeck would deal nothing but empty decks.
CorpusCaseDrawer::CorpusCaseDrawer(std::uint64_t seed, std::vector<CorpusStage> stages,
                                   std::vector<std::int64_t> cards, std::int32_t deckSize,
                                   std::int32_t sameCardLimit)
    : mRandom(seed),
      mStages(std::move(stages)),
      mCards(std::move(cards)),
      mDeckSize(deckSize),
      mSameCardLimit(std::max(sameCardLimit, 1)) {}

CorpusCase CorpusCaseDrawer::Next() {
    // The count must be above zero: for an empty list count - 1 would wrap around and the index
    // would run out of bounds.
    const auto pick = [this](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(mRandom);
    };
    const auto coin = [this] { return std::bernoulli_distribution(0.5)(mRandom); };
    CorpusCase battle;
    const CorpusStage& stage = mStages[pick(mStages.size())];
    battle.stage = stage.index;
    battle.mode = stage.mode;
    battle.randomSeedIndex = static_cast<std::int32_t>(pick(UnitBaseManager::kRandomSeedCount));
    // The coin is tossed only where the stage leaves the first mover open, so stages differ in how
    // many draws they use up.
    if (stage.drawsFirstMover) {
        battle.localMovesFirst = coin();
    }
    if (stage.takesPlayerDeck) {
        battle.deck = DrawDeck();
    }
    if (stage.online) {
        battle.otherDeck = DrawDeck();
    }
    battle.local = coin() ? Mover::Computer : Mover::RandomPlays;
    battle.other = coin() ? Mover::Computer : Mover::RandomPlays;
    battle.moveSeed = mRandom();
    battle.liveTimeScale = kLiveTimeScales[pick(std::size(kLiveTimeScales))];
    battle.replayTimeScale = kReplayTimeScales[pick(std::size(kReplayTimeScales))];
    return battle;
}

std::vector<std::int64_t> CorpusCaseDrawer::DrawDeck() {
    std::vector<std::int64_t> deck;
    std::map<std::int64_t, std::int32_t> copies;
    // The most cards the pool can give under the copy limit. Without this bound a small pool would
    // loop forever: 5 cards at 3 copies end the deck at 15 even if 30 are wanted. An empty pool
    // gives 0, which also keeps the index draw below from running on no cards.
    const auto limit = static_cast<std::size_t>(mSameCardLimit) * mCards.size();
    while (static_cast<std::int32_t>(deck.size()) < mDeckSize && deck.size() < limit) {
        const std::int64_t card =
            mCards[std::uniform_int_distribution<std::size_t>(0, mCards.size() - 1)(mRandom)];
        // A card already at its limit is thrown away and the loop draws again.
        if (copies[card] < mSameCardLimit) {
            ++copies[card];
            deck.push_back(card);
        }
    }
    return deck;
}

}  // namespace corpus_test
