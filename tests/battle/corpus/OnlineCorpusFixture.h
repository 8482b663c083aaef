#pragma once

#include "tests/battle/corpus/CorpusCase.h"
#include "tests/battle/corpus/CorpusRun.h"
#include "tests/battle/online/OnlineTestFixture.h"
#include "tests/battle/replay/ReplayTestFixture.h"

namespace corpus_test {

// Fights a corpus battle online against the game-server stand-in, recorded by the local client, replays
// the client's record and checks it as the stage corpus does.
class OnlineCorpusFixture : public online_test::OnlineFixture {
public:
    CorpusOutcome FightAndReplay(const CorpusCase& battle);

private:
    online_test::OnlineSideFactory::HooksMaker SidesOf(const CorpusCase& battle);
    // Steps at that time scale until the predicate holds; false when the battle time ran out first.
    bool RunUntil(const std::function<bool()>& done, float timeScale);
    replay_test::Outcome Settle();
};

}  // namespace corpus_test
