#pragma once

#include <vector>

#include "battle/RuntimeCard.h"

struct EffectDirectionTable;
class UnitBase;

// A played card's direction row on the board: its bullets fly from the row's start point to each target (or
// its end point) and hit on arrival, its effect object hits after the row's hit timing, its laid effect lies
// at each target. A row naming a missing template or point skips that presentation with a warning; the
// rules, which time every hit themselves, go on unchanged.
class CardPresentation {
public:
    CardPresentation(RuntimeCardPtr card, const EffectDirectionTable& direction,
                     std::vector<UnitBase*> targets, bool cardOfLocalTeam);

    // The first bullet lands in the seconds the rules wait for its hit.
    void Play(float secondsUntilHit) const;

private:
    void LaunchBullets(float secondsUntilHit) const;
    void ShowEffectObject() const;
    void LayAtTargets() const;

    RuntimeCardPtr mCard;
    const EffectDirectionTable& mDirection;
    std::vector<UnitBase*> mTargets;
    bool mCardOfLocalTeam;
};
