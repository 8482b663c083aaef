#pragma once

#include <cstdint>
#include <string>

#include "net/GameResultType.h"

namespace corpus_test {

// How a corpus run is chosen: its seed and its number of battles, from CORPUS_SEED and CORPUS_BATTLES when
// they are set; a fresh seed otherwise.
struct CorpusRun {
    static constexpr int kDefaultBattles = 500;

    std::uint64_t seed = 0;
    int battles = kDefaultBattles;

    static CorpusRun FromEnvironment();
};

// What a battle and its replay came to, as one line: equal lines mean equal battles.
struct CorpusOutcome {
    GameResultType result = GameResultType::DRAW;
    std::size_t actions = 0;
    std::uint64_t stateHash = 0;

    std::string Line() const;
};

}  // namespace corpus_test
