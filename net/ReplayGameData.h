#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "net/GamePlayActionData.h"
#include "net/GameResultType.h"
#include "net/GameUserInfo.h"

// A recorded match: who played it, how it ended, where the shared random table started, who moved first,
// and every action in the order it happened. A replay walks the actions from nPlayActionNum on.
struct ReplayGameData {
    std::int64_t usn = 0;  // the viewer's side
    GameResultType mResultType = GameResultType::WIN;
    std::int32_t randomIndex = 0;
    std::int64_t firstAttackUserKey = 0;
    std::vector<GameUserInfo> userlist;
    std::vector<GamePlayActionData> actionData;
    std::int32_t nPlayActionNum = 0;
    // The stage it was fought on. The server's records leave it 0: the battle log knows the stage.
    std::int32_t stageIndex = 0;

    // The next action a replay must execute: the ends of board units' phases are skipped (the replay
    // recomputes them). None once the list is exhausted.
    std::optional<GamePlayActionData> PopReplayActionData();
};
