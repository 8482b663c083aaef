/*
 * Maps a change of actor to a banner and flags, and a banner to its animator bools, without
 * keeping any state. For looks at the first start before anything else, then at whether the
 * previous actor was a side, and only then at the teams. A change that matches no case leaves the
 * banner empty.
 */
#include "battle_view/PassTurnBanner.h"

PassTurnBanner PassTurnBanner::For(const TurnChange& change) {
    PassTurnBanner result;
    if (change.bFirstStart) {
        result.banner =
            change.bMyteam ? PassAniType::GameStartToPlayerTurn : PassAniType::GameStartToOtherTurn;
        result.computerTurn = false;
        result.showDeckPanels = true;
        return result;
    }
    if (change.bisPrevPlayer) {
        if (change.bisPlayer) {
            result.computerTurn = false;
            if (change.bMyteam && !change.bisPrevTeam) {
                result.banner = PassAniType::OtherTurnToPlayerTurn;
            } else if (!change.bMyteam) {
                // The previous team is not looked at here, unlike in the local side's case above.
                result.banner = PassAniType::PlayerTurnToOtherTurn;
            }
        } else {
            // Set even when the teams match neither banner below.
            result.computerTurn = true;
            if (change.bMyteam && change.bisPrevTeam) {
                result.banner = PassAniType::PlayerTurnToBattleTurn;
            } else if (!change.bMyteam && !change.bisPrevTeam) {
                result.banner = PassAniType::OtherTurnToBattleTurn;
            }
        }
        return result;
    }
    // After a unit's turn computerTurn stays empty, so the flag is kept. Unit to unit returns an
    // empty result.
    if (change.bisPlayer) {
        result.banner =
            change.bMyteam ? PassAniType::BattleTurnToPlayerTurn : PassAniType::BattleTurnToOtherTurn;
    }
    return result;
}

std::array<bool, 4> PassTurnBanner::AnimatorBools(PassAniType type) {
    switch (type) {
        case PassAniType::GameStartToPlayerTurn:
        case PassAniType::OtherTurnToPlayerTurn:
            return {true, true, false, false};
        case PassAniType::GameStartToOtherTurn:
        case PassAniType::PlayerTurnToOtherTurn:
            return {true, false, false, false};
        case PassAniType::PlayerTurnToBattleTurn:
        case PassAniType::OtherTurnToBattleTurn:
            return {true, false, true, false};
        case PassAniType::BattleTurnToPlayerTurn:
            return {true, true, false, true};
        case PassAniType::BattleTurnToOtherTurn:
            return {true, false, false, true};
    }
    // Reached only by a value outside the enum.
    return {false, false, false, false};
}
