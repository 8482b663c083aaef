#include "battle/AIPlayer.h"

#include <algorithm>

#include "battle/AITargetChoice.h"
#include "battle/BattleTables.h"
#include "battle/EffectTargetKinds.h"
#include "battle/IAIPlayerDriver.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/Player.h"
#include "battle/TargetSelection.h"

using Duelframe::Player;

namespace {

std::int32_t ManaOf(const Player& side) {
    return side.ManaStat ? side.ManaStat->GetEffectiveValue() : 0;
}

// Waits until the driver accepts moves again, asking it directly. A status on the clock is asked every
// frame; one that only running code changes, only when code ran.
class MovesAccepted final : public engine::RoutineAwaitable {
public:
    explicit MovesAccepted(const IAIPlayerDriver& driver)
        : mDriver(driver), mOnTheClock(driver.IsPlayStatusOnTheClock()) {}
    void await_suspend(engine::Routine::Handle routine) { Suspend(routine, this); }
    bool IsReady() const override { return mDriver.CheckValidGamePlayStatus(); }
    engine::FrameWake GetWake() const override {
        return mOnTheClock ? engine::FrameWake::NextFrame() : engine::FrameWake::OnStateChange();
    }

private:
    const IAIPlayerDriver& mDriver;
    bool mOnTheClock;
};

bool IsInHand(const Player& side, const RuntimeCardPtr& card) {
    const auto& hand = EffectTargetKinds::CardsIn(side, CardZoneType::Hand);
    return std::find(hand.begin(), hand.end(), card) != hand.end();
}

}  // namespace

AIPlayer::~AIPlayer() {
    // The routine reaches this object; it must not outlive it.
    StopTurn();
}

void AIPlayer::OnStartTurn(BattleStageManager& /*driver*/, Player& side) {
    StartTurn(side);
}

void AIPlayer::OnEndTurn(Player& /*side*/) {
    StopTurn();
}

void AIPlayer::StartTurn(Player& side) {
    StopTurn();
    mRunningOn = &side;
    mRoutine = side.StartCoroutine(RunLogic(engine::Ref<Player>(&side)));
}

void AIPlayer::StopTurn() {
    if (Player* side = mRunningOn.Get(); side && mRoutine) {
        side->StopCoroutine(mRoutine);
    }
    mRoutine = {};
    mRunningOn = nullptr;
}

engine::Routine AIPlayer::RunLogic(engine::Ref<Player> side) {
    co_await engine::WaitForSeconds(kThinkSeconds);
    RuntimeCardPtr handedOver;
    for (;;) {
        co_await MovesAccepted(mDriver);
        Player* self = side.Get();
        if (!self) {
            co_return;
        }
        // By the time the battle accepts moves again a play has taken its card out of the hand. One still
        // there was not played and would be chosen again for ever.
        if (handedOver && IsInHand(*self, handedOver)) {
            break;
        }
        Move move = ChooseMove(*self);
        if (!move.card || !Play(*self, move)) {
            break;
        }
        handedOver = std::move(move.card);
    }
    co_await engine::NextFrame{};
    if (Player* self = side.Get()) {
        // Ending the turn stops this routine; nothing may follow.
        mDriver.SendTurnEnd(self);
    }
}

const AICardChoicePriority& AIPlayer::MakeScoring() const {
    return mScoring.emplace(mDriver.GetSystemEffectBattle());
}

RuntimeCardPtr AIPlayer::ChooseCard(const Player& side) const {
    return ChooseMove(side).card;
}

AIPlayer::Move AIPlayer::ChooseMove(const Player& side) const {
    // The best card is shared only once it is chosen.
    AICardChoicePriority::HandScores scores(Scoring(), side.playerInfo);
    const auto best =
        scores.BestAffordable(EffectTargetKinds::CardsIn(side, CardZoneType::Hand), ManaOf(side));
    return best.card ? Move{*best.card, best.row, best.score.target} : Move{};
}

bool AIPlayer::TryToPlayCard(Player& side, const RuntimeCardPtr& card) {
    const CardWappingTable* row = card ? card->Row() : nullptr;
    if (!row) {
        return false;
    }
    UnitBase* target =
        row->table.type == CardType::magic ? Scoring().GetTargetChoice().FindTarget(*card, *row) : nullptr;
    return Play(side, {card, row, target});
}

bool AIPlayer::Play(Player& side, const Move& move) {
    if (ManaOf(side) < move.card->GetStatManager().GetCost()) {
        return false;
    }
    switch (move.row->table.type) {
        case CardType::magic:
            return mDriver.UseMagicCard(side, move.card, move.target);
        case CardType::unit: {
            if (EffectTargetKinds::CountCards(side, CardZoneType::Board) >=
                BattleTables::GetSystemConf().slotMax) {
                return false;
            }
            const BoardSlot* slot =
                mDriver.GetSystemEffectBattle().GetTouchPointManager().FindRandomEmptySpawnPoint(
                    side.isMyteam, 0);
            return slot && mDriver.PlayCardAction(side, move.card, *slot);
        }
        default:
            // Nothing to play: counted as played, the card would be chosen again and again.
            return false;
    }
}
