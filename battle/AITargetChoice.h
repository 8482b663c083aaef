#pragma once

#include "battle/RuntimeCard.h"
#include "battle/TargetSelection.h"
#include "tables/CardWappingTable.h"

struct SystemEffectTable;
class UnitBase;

// The object the computer player aims a card at: of the objects the card's first select effect may be
// aimed at, the one that effect is worth most on (the earlier in range order on equal worth); none for a card
// without a select effect or with nothing in range.
class AITargetChoice {
public:
    // The range list gets its room at once rather than regrowing over the first scores.
    explicit AITargetChoice(const TargetSelection& selection) : mSelection(selection) {
        mClickRange.reserve(TargetSelection::MostTargets());
    }

    UnitBase* FindTarget(const RuntimeCard& sCard, const CardWappingTable& row) const;
    // As above with the card owner's sides already found.
    UnitBase* FindTarget(const TargetSelection::Sides& sides, const CardWappingTable& row) const;
    // As above with the first select effect's row already looked up (null when the table has none).
    UnitBase* FindTarget(const TargetSelection::Sides& sides, const CardWappingTable& row,
                         const SystemEffectTable* effectRow) const {
        return Choose(sides, row, effectRow).target;
    }

    // The target with what AITargetPriority gave the select effect on it (0 without a target).
    struct Choice {
        UnitBase* target = nullptr;
        float worth = 0;
    };
    Choice Choose(const TargetSelection::Sides& sides, const CardWappingTable& row,
                  const SystemEffectTable* effectRow) const;

private:
    const TargetSelection& mSelection;
    // Reused by every target this object finds.
    mutable TargetSelection::UnitList mClickRange;
};
