#pragma once

#include "tests/battle/corpus/CorpusCase.h"
#include "tests/battle/corpus/CorpusRun.h"
#include "tests/battle/replay/ReplayTestFixture.h"

namespace corpus_test {

// Fights a corpus stage battle recorded, replays it and checks that the replay went through every sync
// check to the recorded result and state.
class StageCorpusFixture : public replay_test::ReplayFixture {
public:
    CorpusOutcome FightAndReplay(const CorpusCase& battle);
};

}  // namespace corpus_test
