#pragma once

#include <optional>

#include "battle/AICardChoicePriority.h"
#include "battle/ISideTurnHooks.h"
#include "battle/RuntimeCard.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

struct CardWappingTable;
class IAIPlayerDriver;
class UnitBase;
namespace Duelframe {
class Player;
}

// The computer player: the turn logic of the side the computer moves in stage and tutorial battles. Two
// seconds after its turn starts it plays, one after the other, the affordable hand card with the highest
// score, each once the battle accepts moves again, and passes when no card scores above 0 or a play fails.
// Its units attack by themselves; it only chooses which cards to play and where. It keeps no decision state
// between turns.
class AIPlayer final : public ISideTurnHooks {
public:
    static constexpr float kThinkSeconds = 2.0f;

    // The driver outlives the turn logic it owns.
    explicit AIPlayer(IAIPlayerDriver& driver) : mDriver(driver) {}
    ~AIPlayer() override;
    AIPlayer(const AIPlayer&) = delete;
    AIPlayer& operator=(const AIPlayer&) = delete;

    void OnStartTurn(BattleStageManager& driver, Duelframe::Player& side) override;
    void OnEndTurn(Duelframe::Player& side) override;

    // Starts the moves of the side's turn on the side's own object; they end with the turn or the object.
    void StartTurn(Duelframe::Player& side);
    void StopTurn();

    // Of the hand cards the side can pay for, the first with the highest score above 0; none to pass.
    RuntimeCardPtr ChooseCard(const Duelframe::Player& side) const;
    // Hands the card to the driver: a magic card at its best target (or none), a unit card onto a seeded
    // empty slot of the side. False when it could not be played.
    bool TryToPlayCard(Duelframe::Player& side, const RuntimeCardPtr& card);

private:
    // A card ChooseCard picks, with its row and the object its select effect is aimed at (null for none).
    struct Move {
        RuntimeCardPtr card;
        const CardWappingTable* row = nullptr;
        UnitBase* target = nullptr;
    };

    Move ChooseMove(const Duelframe::Player& side) const;
    bool Play(Duelframe::Player& side, const Move& move);
    // The turn: the think time, then the plays one by one, then the turn end.
    engine::Routine RunLogic(engine::Ref<Duelframe::Player> side);
    // Made on first use and kept, with its scratch lists, for every later choice: the driver's battle is
    // the same object for as long as the driver lives.
    const AICardChoicePriority& Scoring() const { return mScoring ? *mScoring : MakeScoring(); }
    const AICardChoicePriority& MakeScoring() const;

    IAIPlayerDriver& mDriver;
    mutable std::optional<AICardChoicePriority> mScoring;
    engine::Ref<Duelframe::Player> mRunningOn;
    engine::RoutineHandle mRoutine;
};
