#include "battle/BattleRecorder.h"

void BattleRecorder::Begin(std::int32_t stageIndex, std::int32_t randomIndex, std::int64_t firstAttackUserKey,
                           std::int64_t viewerUserKey, std::vector<Duelframe::GameUserInfo> players) {
    // The new battle's actions go into the last one's buffer.
    std::vector<GamePlayActionData> actions = std::move(mRecord.actionData);
    actions.clear();
    mRecord = {};
    mRecord.actionData = std::move(actions);
    mRecord.stageIndex = stageIndex;
    mRecord.randomIndex = randomIndex;
    mRecord.firstAttackUserKey = firstAttackUserKey;
    mRecord.usn = viewerUserKey;
    mRecord.userlist = std::move(players);
    mRecording = true;
    mFinished = false;
}

void BattleRecorder::RecordAction(const GamePlayActionData& action, std::int64_t syncBefore) {
    if (!mRecording || mFinished) {
        return;
    }
    GamePlayActionData& kept = mRecord.actionData.emplace_back(action);
    // Offline plays carry the completion count, and the computer's none: the record's own order is the one
    // a replay follows.
    kept.mActionNum = static_cast<std::int32_t>(mRecord.actionData.size());
    kept.syncDataValue = syncBefore;
}

void BattleRecorder::RecordPassTurn(std::int64_t userKey, bool bPlayerPassTurn, std::int64_t syncBefore) {
    GamePlayActionData pass;
    pass.mActionType = GamePlayActionType::PassTurn;
    pass.mPlayerUserKey = userKey;
    pass.misPlayerPassTurn = bPlayerPassTurn;
    RecordAction(pass, syncBefore);
}

void BattleRecorder::Finish(GameResultType result) {
    if (!mRecording || mFinished) {
        return;
    }
    mRecord.mResultType = result;
    mFinished = true;
}
