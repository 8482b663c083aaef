#pragma once

#include <cstdint>
#include <optional>

#include "net/ReplayGameData.h"
#include "tables/TableEnums.h"

// What a match needs of the player's state and the scenes beyond the lobby writes: the play mode and
// stage, the arena point, the replay to watch, and the ways back to the lobby. The application shell
// answers for it; this base stands for "no battle chosen".
class GamePlayState {
public:
    virtual ~GamePlayState() = default;

    virtual StageModeType GetPlayMode() const { return StageModeType::Tutorial; }
    // PVP or FRIEND.
    bool IsNeworkGame() const {
        const StageModeType mode = GetPlayMode();
        return mode == StageModeType::PVP || mode == StageModeType::FRIEND;
    }
    virtual std::int32_t GetCurrentPlayStageIndex() const { return 0; }
    // The mode of the stage the player selected last; none without one.
    virtual std::optional<StageModeType> GetSelectStageMode() const { return std::nullopt; }
    // Read without the unranked check.
    virtual std::int32_t GetArenaPoint() const { return 0; }
    virtual void SetReplayGameData(const ReplayGameData& /*replay*/) {}
    // The server clock in whole seconds.
    virtual std::int64_t GetRealServerTimeLong() const { return 0; }

    // --- scenes ---
    virtual bool IsBattleStageScene() const { return false; }
    // Leaves the battle stage for the lobby.
    virtual void GamePlayEnd() {}
    // From anywhere else: hides the windows of layers Default to Middle, puts the lobby background to its
    // default position and goes to the lobby.
    virtual void GoToLobby() {}
};
