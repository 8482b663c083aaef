#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tables/TableEnums.h"

namespace corpus_test {

// Who moves a side: random legal plays (the local side's through the touch path) or the computer player.
enum class Mover { RandomPlays, Computer };

// One battle of the corpus: everything that decides how it is fought and replayed.
struct CorpusCase {
    std::int32_t stage = 0;
    StageModeType mode = StageModeType::PVE;
    std::int32_t randomSeedIndex = 0;
    // Unset where the stage row fixes the first mover.
    std::optional<bool> localMovesFirst;
    // Empty where the stage deals the local deck itself.
    std::vector<std::int64_t> deck;
    // The opponent's, in an online battle.
    std::vector<std::int64_t> otherDeck;
    Mover local = Mover::RandomPlays;
    Mover other = Mover::Computer;
    // Seeds the engine random and the random movers.
    std::uint64_t moveSeed = 0;
    float liveTimeScale = 1;
    float replayTimeScale = 1;

    std::string Describe() const;
};

// A sample stage as the corpus fights it: in its own mode, with the player's deck when it takes one.
struct CorpusStage {
    std::int32_t index = 0;
    StageModeType mode = StageModeType::PVE;
    bool takesPlayerDeck = false;
    bool drawsFirstMover = false;
    bool online = false;
};

// Draws corpus battles from a seeded generator; the same seed draws the same battles.
class CorpusCaseDrawer {
public:
    // The stage battles or the online ones; the stages and the cards a deck may hold come from the loaded
    // tables.
    static CorpusCaseDrawer FromTables(std::uint64_t seed, bool bOnline);

    CorpusCase Next();
    const std::vector<CorpusStage>& GetStages() const { return mStages; }

private:
    CorpusCaseDrawer(std::uint64_t seed, std::vector<CorpusStage> stages, std::vector<std::int64_t> cards,
                     std::int32_t deckSize, std::int32_t sameCardLimit);
    // A deck of deckSize cards with at most sameCardLimit copies of any card.
    std::vector<std::int64_t> DrawDeck();

    std::mt19937_64 mRandom;
    std::vector<CorpusStage> mStages;
    std::vector<std::int64_t> mCards;
    std::int32_t mDeckSize;
    std::int32_t mSameCardLimit;
};

}  // namespace corpus_test
