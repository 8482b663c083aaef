/*
 * Moves a side with random legal plays, driven by a coroutine that starts and stops with the
 * side's turn. PlayTurn waits until the side may move, perhaps pauses, and has PlayOne choose a
 * play; SideMoves decides how it reaches the battle. The turn ends with a pass unless the game is
 * over or the side is gone.
 */
#include "tests/battle/corpus/RandomPlayer.h"

#include "battle/BattleStageManager.h"
#include "battle/LegalPlays.h"
#include "battle/Player.h"

namespace corpus_test {

// The functions hold the driver by reference, so it must outlive them.
SideMoves SideMoves::Offline(BattleStageManager& driver, bool bIsMyteam) {
    SideMoves moves;
    moves.canMove = [&driver] { return driver.CheckValidGamePlayStatus(); };
    if (bIsMyteam) {
        moves.play = [&driver](Duelframe::Player& side, const RuntimeCardPtr& card, BoardSlot& point) {
            side.SelectCard(card);
            driver.onClickTouchPoint(point, point.currentOnUnitBaseObject.Get());
        };
    } else {
        moves.play = [&driver](Duelframe::Player& side, const RuntimeCardPtr& card, BoardSlot& point) {
            driver.PlayCardAction(side, card, point);
        };
    }
    moves.pass = [&driver](Duelframe::Player& side) { driver.SendTurnEnd(&side); };
    return moves;
}

RandomPlayer::~RandomPlayer() {
    // The routine reaches this object; it must not outlive it.
    StopTurn();
}

void RandomPlayer::OnStartTurn(BattleStageManager& /*driver*/, Duelframe::Player& side) {
    StopTurn();
    mRunningOn = &side;
    mRoutine = side.StartCoroutine(PlayTurn(engine::Ref<Duelframe::Player>(&side)));
}

void RandomPlayer::OnEndTurn(Duelframe::Player& /*side*/) {
    StopTurn();
}

void RandomPlayer::StopTurn() {
    // The side may already be gone, in which case only the handle and the reference are cleared.
    if (Duelframe::Player* side = mRunningOn.Get(); side && mRoutine) {
        side->StopCoroutine(mRoutine);
    }
    mRoutine = {};
    mRunningOn = nullptr;
}

bool RandomPlayer::CanMoveOrOver() const {
    // The end of the game also ends the wait; otherwise the routine could wait for a move that is
    // never allowed.
    return mDriver.GetGameOver() || mMoves.canMove();
}

engine::Routine RandomPlayer::PlayTurn(engine::Ref<Duelframe::Player> side) {
    std::bernoulli_distribution pauses(0.5);
    std::uniform_int_distribution<int> pauseFrames(1, kMaxPauseFrames);
    std::bernoulli_distribution passes(0.15);
    for (int plays = 0; plays < kMaxPlaysPerTurn; ++plays) {
        co_await engine::WaitUntil([this] { return CanMoveOrOver(); });
        if (pauses(mRandom)) {
            for (int frame = pauseFrames(mRandom); frame > 0; --frame) {
                co_await engine::NextFrame{};
            }
            // The chance to move may have passed during the pause, so it is awaited again.
            co_await engine::WaitUntil([this] { return CanMoveOrOver(); });
        }
        // Fetched anew after the waits, since the side may have been destroyed in the meantime.
        Duelframe::Player* self = side.Get();
        if (!self || mDriver.GetGameOver() || passes(mRandom) || !PlayOne(*self)) {
            break;
        }
        co_await engine::NextFrame{};
    }
    co_await engine::WaitUntil([this] { return CanMoveOrOver(); });
    if (Duelframe::Player* self = side.Get(); self && !mDriver.GetGameOver()) {
        // Ending the turn stops this routine; nothing may follow.
        mMoves.pass(*self);
    }
}

bool RandomPlayer::PlayOne(Duelframe::Player& side) {
    // Listed afresh for each play, as the previous one may have changed what is legal.
    const std::vector<LegalPlay> plays = LegalPlays(mDriver).Of(side);
    if (plays.empty()) {
        return false;
    }
    const LegalPlay& play = plays[std::uniform_int_distribution<std::size_t>(0, plays.size() - 1)(mRandom)];
    // The play is chosen before its point, so a card with five points is no likelier than a card
    // with one. A listed play must have at least one point, or size() - 1 would wrap around.
    BoardSlot& point = *play.touchPoints[std::uniform_int_distribution<std::size_t>(
        0, play.touchPoints.size() - 1)(mRandom)];
    mMoves.play(side, play.card, point);
    return true;
}

}  // namespace corpus_test
