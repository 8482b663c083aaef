#pragma once

#include <cstdint>
#include <vector>

#include "battle/GamePlayActionData.h"
#include "battle/GameUserInfo.h"
#include "battle/ReplayGameData.h"
#include "net/GameResultType.h"

// Writes one battle down as a replay plays it again: where it started (stage, random seed index, first mover,
// both sides' records with their decks as the sides received them) and every action that changed it, each
// with the battle's sync total from just before it was executed. The driver feeds it.
class BattleRecorder {
public:
    // Starts a new record; the previous one is dropped.
    void Begin(std::int32_t stageIndex, std::int32_t randomIndex, std::int64_t firstAttackUserKey,
               std::int64_t viewerUserKey, std::vector<Duelframe::GameUserInfo> players);
    // Appends an executed action, numbered by its place in the record. Ignored unless recording.
    void RecordAction(const GamePlayActionData& action, std::int64_t syncBefore);
    // A side passed its turn (or a board unit ended its side's unit phase) without a written action.
    void RecordPassTurn(std::int64_t userKey, bool bPlayerPassTurn, std::int64_t syncBefore);
    // The battle ended with that result; later actions are not recorded.
    void Finish(GameResultType result);

    bool IsRecording() const { return mRecording; }
    const Duelframe::ReplayGameData& GetRecord() const { return mRecord; }

private:
    Duelframe::ReplayGameData mRecord;
    bool mRecording = false;
    bool mFinished = false;
};
