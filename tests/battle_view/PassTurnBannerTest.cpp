/*
 * Checks, case by case, which turn banner a change of actor brings and which four animator bools a
 * banner sets. The input is five flags about the new and the previous actor; the answer carries an
 * optional banner, an optional computer-turn flag and whether the deck panels show.
 */
#include "battle_view/PassTurnBanner.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct BannerCase {
    const char* situation;
    PassTurnBanner::TurnChange change;
    std::optional<PassAniType> banner;
    // Empty is a third answer beside true and false: a change from a unit gives no value, while
    // one from a side gives false for a side and true for a unit.
    std::optional<bool> computerTurn;
};

using T = PassAniType;
constexpr auto kNone = std::nullopt;

// {first start, new actor is a side, new is local, previous was a side, previous was local}
const BannerCase kCases[] = {
    {"game start, local first", {true, true, true, false, false}, T::GameStartToPlayerTurn, false},
    {"game start, other first", {true, true, false, false, false}, T::GameStartToOtherTurn, false},
    {"side after side, to local", {false, true, true, true, false}, T::OtherTurnToPlayerTurn, false},
    {"side after side, to other", {false, true, false, true, true}, T::PlayerTurnToOtherTurn, false},
    {"side after side, both local", {false, true, true, true, true}, kNone, false},
    {"unit after side, both local", {false, false, true, true, true}, T::PlayerTurnToBattleTurn, true},
    {"unit after side, neither local", {false, false, false, true, false}, T::OtherTurnToBattleTurn, true},
    {"unit after side, teams differ", {false, false, true, true, false}, kNone, true},
    {"side after unit, local", {false, true, true, false, false}, T::BattleTurnToPlayerTurn, kNone},
    {"side after unit, other", {false, true, false, false, true}, T::BattleTurnToOtherTurn, kNone},
    {"unit after unit", {false, false, true, false, true}, kNone, kNone},
};

TEST(PassTurnBannerTest, EachChangeOfActorShowsItsBannerAndSetsTheComputerTurnFlag) {
    for (const BannerCase& c : kCases) {
        const PassTurnBanner shown = PassTurnBanner::For(c.change);
        EXPECT_EQ(shown.banner, c.banner) << c.situation;
        EXPECT_EQ(shown.computerTurn, c.computerTurn) << c.situation;
        // The deck panels follow the first-start flag alone, so just the two game-start rows
        // expect them.
        EXPECT_EQ(shown.showDeckPanels, c.change.bFirstStart) << c.situation;
    }
}

TEST(PassTurnBannerTest, BannerTypesSetTheirAnimatorBools) {
    using Bools = std::array<bool, 4>;
    // The second bool goes with banners that end in the player's turn, the third with a battle
    // turn beginning, the fourth with one ending; the first is true in each case here.
    EXPECT_EQ(PassTurnBanner::AnimatorBools(T::GameStartToPlayerTurn), (Bools{true, true, false, false}));
    EXPECT_EQ(PassTurnBanner::AnimatorBools(T::OtherTurnToPlayerTurn), (Bools{true, true, false, false}));
    EXPECT_EQ(PassTurnBanner::AnimatorBools(T::PlayerTurnToOtherTurn), (Bools{true, false, false, false}));
    EXPECT_EQ(PassTurnBanner::AnimatorBools(T::OtherTurnToBattleTurn), (Bools{true, false, true, false}));
    EXPECT_EQ(PassTurnBanner::AnimatorBools(T::BattleTurnToPlayerTurn), (Bools{true, true, false, true}));
    EXPECT_EQ(PassTurnBanner::AnimatorBools(T::BattleTurnToOtherTurn), (Bools{true, false, false, true}));
}

}  // namespace
