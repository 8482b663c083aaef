#pragma once

#include "battle/RuntimeCard.h"
#include "battle/TargetSelection.h"
#include "tables/CardWappingTable.h"

class UnitBase;

// The object the computer player aims a card at: of the objects the card's first select effect may be
// aimed at, the one that effect is worth most on (the earlier in range order on equal worth); none for a card
// without a select effect or with nothing in range.
class AITargetChoice {
public:
    explicit AITargetChoice(const TargetSelection& selection) : mSelection(selection) {}

    UnitBase* FindTarget(const RuntimeCard& sCard, const CardWappingTable& row) const;
    // As above with the card owner's sides already found.
    UnitBase* FindTarget(const TargetSelection::Sides& sides, const CardWappingTable& row) const;

private:
    const TargetSelection& mSelection;
    // Reused by every target this object finds.
    mutable TargetSelection::UnitList mClickRange;
};
