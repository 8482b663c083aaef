/*
 * Steps through a recorded match, moving nPlayActionNum past each action it skips or returns.
 */
#include "net/ReplayGameData.h"

std::optional<GamePlayActionData> ReplayGameData::PopReplayActionData() {
    const auto count = static_cast<std::int32_t>(actionData.size());
    // A negative position would turn into a huge index in the cast to size_t below.
    if (nPlayActionNum < 0)
        nPlayActionNum = 0;
    while (nPlayActionNum < count) {
        const GamePlayActionData& action = actionData[static_cast<std::size_t>(nPlayActionNum++)];
        const bool unitPhaseEnd =
            action.mActionType == GamePlayActionType::PassTurn && !action.misPlayerPassTurn;
        if (!unitPhaseEnd)
            return action;
    }
    return std::nullopt;
}
