#pragma once

#include "battle/AIEffectPriority.h"
#include "battle/AITargetChoice.h"
#include "battle/RuntimeCard.h"
#include "battle/TargetSelection.h"

class ISystemEffectBattle;

// The computer player's score of playing a hand card now: a unit card's own strength (nothing while its
// board is full), plus the worth of its first select effect and of each after-use effect on the targets they
// would hit from the target the computer would aim at. A unit's own passives are not scored. Reads the
// battle and changes nothing but the candidates' scratch keys.
class AICardChoicePriority {
public:
    explicit AICardChoicePriority(ISystemEffectBattle& battle)
        : mSelection(battle), mTargetChoice(mSelection) {}
    // The target choice observes this object's own target selection.
    AICardChoicePriority(const AICardChoicePriority&) = delete;
    AICardChoicePriority& operator=(const AICardChoicePriority&) = delete;

    float GetAICardChoicePriorityPoint(const RuntimeCard& sCard) const;
    const AITargetChoice& GetTargetChoice() const { return mTargetChoice; }

private:
    TargetSelection mSelection;
    AITargetChoice mTargetChoice;
    // Reused by every score this object makes.
    mutable TargetSelection::UnitList mTargets;
};
