#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/GameUserInfo.h"
#include "battle/ReplayGameData.h"
#include "net/CardData.h"
#include "tables/TableEnums.h"

// What the battle driver reads and writes of the signed-in player's state: the key, the mode and stage
// being entered, the last chosen deck, the arena standing, and the two battle records. The records outlive
// a battle: the next set-up finds the previous battle's records and reuses them.
class BattleUserState {
public:
    bool IsNeworkGame() const {
        return mCurrentPlayStageMode == StageModeType::PVP || mCurrentPlayStageMode == StageModeType::FRIEND;
    }
    bool IsReplayGame() const { return mCurrentPlayStageMode == StageModeType::REPLAY; }

    // Empties the list, then appends the last chosen deck in deck order.
    void GetLastSelectDeckCardList(std::vector<CardData>& cards) const;
    std::int32_t GetArenaPoint() const { return arenaPoint; }
    std::int32_t GetCurrentSeasonPlayCount() const { return seasonPlayCount; }
    // The room of the running online match, kept on the device so that a crashed match is reported at the
    // next start; 0 once the match has ended.
    void SetLastPVPRoomID(std::int32_t roomId) {
        lastPVPRoomID = roomId;
        if (onLastPVPRoomIDChanged) {
            onLastPVPRoomIDChanged(roomId);
        }
    }

    std::int64_t userKey = 0;
    StageModeType mCurrentPlayStageMode = StageModeType::PVE;
    std::int32_t mCurrentPlayStageIndex = 0;
    std::vector<CardData> lastSelectDeck;
    std::int32_t arenaPoint = 0;
    std::int32_t seasonPlayCount = 0;
    // Server seconds at which the current season is settled.
    std::int64_t seasonCalculateTime = 0;
    // The room of the running ranked match, so that a crash can report it; 0 when none.
    std::int32_t lastPVPRoomID = 0;
    std::function<void(std::int32_t)> onLastPVPRoomIDChanged;

    std::optional<Duelframe::GameUserInfo> mBattleMyUserCardData;
    std::optional<Duelframe::GameUserInfo> mBattleOtherUserCardData;
    // The recorded match a replay plays; the replay advances its position.
    std::optional<Duelframe::ReplayGameData> mReplayGameData;
};
