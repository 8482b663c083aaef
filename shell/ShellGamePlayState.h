#pragma once

#include <cstdint>
#include <optional>

#include "net/GamePlayState.h"

// The player state, the server clock and the scene manager as a match sees them.
class ShellGamePlayState final : public GamePlayState {
public:
    StageModeType GetPlayMode() const override;
    std::int32_t GetCurrentPlayStageIndex() const override;
    std::optional<StageModeType> GetSelectStageMode() const override;
    std::int32_t GetArenaPoint() const override;
    void SetReplayGameData(const ReplayGameData& replay) override;
    std::int64_t GetRealServerTimeLong() const override;

    bool IsBattleStageScene() const override;
    void GamePlayEnd() override;
    void GoToLobby() override;
};
