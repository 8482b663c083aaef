/*
 * Answers the network client's calls where a battle would: actions and re-confirmations go
 * straight back out through mWeb, their replies ignored, and either kind of ending sets gameOver.
 */
#include "tests/e2e/MatchSeams.h"

#include <chrono>

namespace e2e {

void ScriptedMatchDriver::Execute(const GamePlayActionData& action) {
    // Noted before the request goes out; lastExecuted is left to its setter.
    executed.push_back(action.mActionNum);
    mWeb.RequestGamePlayActionComplete(action, [](const RSCallBackData&) {});
}

void ScriptedMatchDriver::sendGameDataSyncReconfirm() {
    ++reconfirms;
    mWeb.RequestGameDataSyncReConfirm([](const RSCallBackData&) {});
}

void ScriptedMatchDriver::EndGame(GameResultType result, bool) {
    gameOver = true;
    ends.push_back(result);
}

void ScriptedMatchDriver::MyDisconnectEndGame() {
    gameOver = true;
    ++ownDisconnectEnds;
}

GamePlayActionData ScriptedMatchDriver::NextOwnPass(std::int64_t userKey) const {
    GamePlayActionData action;
    // With lastExecuted at 7 this is action 8, and calling again gives 8 until lastExecuted moves.
    action.mActionNum = lastExecuted + 1;
    action.mActionType = GamePlayActionType::PassTurn;
    action.mPlayerUserKey = userKey;
    action.misPlayerPassTurn = true;
    return action;
}

std::int64_t MatchPlayState::GetRealServerTimeLong() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace e2e
