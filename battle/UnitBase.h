#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "battle/StatManager.h"
#include "battle/TargetPointBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Duelframe {
class Player;
}
class BoardUnitBase;

// Anything that takes turns in a battle: a side or a board unit.
class UnitBase : public engine::Behaviour {
public:
    // Which of the two it is, asked on every action: a virtual call, not a type lookup.
    virtual Duelframe::Player* AsPlayer() { return nullptr; }
    virtual const Duelframe::Player* AsPlayer() const { return nullptr; }
    virtual BoardUnitBase* AsBoardUnit() { return nullptr; }
    virtual const BoardUnitBase* AsBoardUnit() const { return nullptr; }

    using ClickTarget = std::function<void(UnitBase&)>;

    // Finds, hides and binds the target marker among the children.
    void Awake() override;

    // Called once by the side's and the board unit's set-up.
    void SetInfo(bool bIsMyteam, std::int32_t nTurnValue, std::shared_ptr<StatManager> stats);

    // The key of the actor choice.
    virtual std::int32_t GetTurnSpeed() const = 0;
    // The object's share of the battle's sync value.
    virtual std::int64_t GetSyncData() const = 0;
    virtual void UsedTurn();
    virtual void UpdateTurnValue() {}
    virtual void UpdatePreTurnValue() {}

    // Asleep unless quick. Asked of every object of a team on each turn's actor choice.
    bool GetSleep() const {
        return statManager && statManager->GetStatValue(StatType::Quick) <= 0 &&
               statManager->GetStatValue(StatType::Sleep) > 0;
    }
    bool GetUsedCurrentRoundTurn() const { return usedCurrentRoundTurn || GetSleep(); }
    // Death is processed once: the first call marks the object dead and answers true, later calls false.
    bool MarkDead();

    void OnClickTargetPoint();
    void SetTargetHighlightingEnabled(bool enabled);

    StatManager* GetStatManager() const { return statManager.get(); }

    bool usedCurrentRoundTurn = true;
    bool bDead = false;
    bool isMyteam = false;
    std::shared_ptr<StatManager> statManager;
    std::int32_t TurnValue = 0;
    std::int32_t InitTurnValue = 0;
    std::int32_t PreTurnValue = 0;
    ClickTarget clickTargetEvent;
    engine::Ref<TargetPointBase> sUITargetPoint;
    float tempBufferPriorityPoint = 0;
};
