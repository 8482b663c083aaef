#pragma once

#include <array>
#include <cstdint>
#include <optional>

enum class PassAniType : std::int32_t {
    GameStartToPlayerTurn = 0,
    GameStartToOtherTurn = 1,
    PlayerTurnToOtherTurn = 2,
    PlayerTurnToBattleTurn = 3,
    BattleTurnToPlayerTurn = 4,
    OtherTurnToPlayerTurn = 5,
    OtherTurnToBattleTurn = 6,
    BattleTurnToOtherTurn = 7,
};

// The turn-change banner: which banner a change of actor shows and what it does to the computer-turn flag.
// An actor is a side (player) or a board unit; the team says whether it is the local one.
struct PassTurnBanner {
    struct TurnChange {
        bool bFirstStart = false;
        bool bisPlayer = false;
        bool bMyteam = false;
        bool bisPrevPlayer = false;
        bool bisPrevTeam = false;
    };

    std::optional<PassAniType> banner;
    // None leaves the flag as it is.
    std::optional<bool> computerTurn;
    bool showDeckPanels = false;

    static PassTurnBanner For(const TurnChange& change);
    // The animator bools "GameStart", "PlayerTurn", "BattleStart", "BattleEnd" of a banner.
    static std::array<bool, 4> AnimatorBools(PassAniType type);
};
