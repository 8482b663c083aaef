/*
 * Turns changes of two counts into one trigger name per crystal by comparing the old and new
 * capped counts index by index. SetMana and AddManaSlotAnimation share the trigger row and wipe it
 * first, so it holds only the latest call's result. The cost highlights are a row of their own,
 * worked out from the mana at the time of the call and kept until SetEnableManaEffect runs again.
 */
#include "battle_view/ManaCrystalBar.h"

#include <algorithm>

// A negative crystal count gives an empty bar. mCostHighlights takes its size from mTriggers,
// which must therefore stay declared before it.
ManaCrystalBar::ManaCrystalBar(std::int32_t crystalCount, std::int32_t configMaxMana)
    : mConfigMaxMana(configMaxMana),
      mTriggers(static_cast<std::size_t>(std::max(crystalCount, 0))),
      mCostHighlights(mTriggers.size(), false) {}

std::int32_t ManaCrystalBar::Capped(std::int32_t count) const {
    return std::min(count, mConfigMaxMana);
}

void ManaCrystalBar::ClearTriggers() {
    std::fill(mTriggers.begin(), mTriggers.end(), std::string_view{});
}

void ManaCrystalBar::SetMana(std::int32_t currentMana, std::int32_t maxMana, bool bMagicEffect) {
    ClearTriggers();
    // Read before the fields are overwritten, as the loop needs both counts.
    const std::int32_t oldMana = Capped(mCurrentMana);
    const bool changed = currentMana != mCurrentMana || maxMana != mCurrentMaxMana;
    mCurrentMana = currentMana;
    mCurrentMaxMana = maxMana;
    if (!changed) {
        return;
    }
    const std::int32_t newMana = Capped(currentMana);
    const std::int32_t cap = Capped(maxMana);
    for (std::int32_t k = 0; k < CrystalCount(); ++k) {
        auto& trigger = mTriggers[static_cast<std::size_t>(k)];
        if (oldMana <= k && k < newMana) {
            trigger = bMagicEffect ? "_manaAddOn" : "_manaOn";
        } else if (newMana <= k && k < oldMana) {
            // Falling from 5 to 3 with a maximum of 4, crystal 3 is still a slot and gets
            // "_manaOff", while crystal 4 gets "_mana_crystal_Off".
            trigger = k < cap ? "_manaOff" : "_mana_crystal_Off";
        }
    }
}

void ManaCrystalBar::AddManaSlotAnimation(std::int32_t maxMana) {
    ClearTriggers();
    const std::int32_t oldMax = Capped(mCurrentMaxMana);
    const std::int32_t newMax = Capped(maxMana);
    mCurrentMaxMana = maxMana;
    for (std::int32_t k = 0; k < CrystalCount(); ++k) {
        auto& trigger = mTriggers[static_cast<std::size_t>(k)];
        if (oldMax <= k && k < newMax) {
            trigger = "_crystalOn";
        } else if (newMax <= k && k < oldMax) {
            trigger = "_crystalDestroy";
        }
    }
}

void ManaCrystalBar::SetEnableManaEffect(bool bEnable, std::int32_t manaCost) {
    std::fill(mCostHighlights.begin(), mCostHighlights.end(), false);
    if (!bEnable || manaCost <= 0 || manaCost > mCurrentMana) {
        return;
    }
    // The crystals just below the current mana are the ones the card would spend.
    const std::int32_t current = Capped(mCurrentMana);
    // With 5 mana and a cost of 2, crystals 3 and 4 light up. The cost was checked against the
    // uncapped mana, so k can start below 0.
    for (std::int32_t k = current - manaCost; k < current; ++k) {
        if (k >= 0 && k < CrystalCount()) {
            mCostHighlights[static_cast<std::size_t>(k)] = true;
        }
    }
}

std::string_view ManaCrystalBar::LastTrigger(std::int32_t crystal) const {
    if (crystal < 0 || crystal >= CrystalCount()) {
        return {};
    }
    return mTriggers[static_cast<std::size_t>(crystal)];
}

bool ManaCrystalBar::IsCostHighlighted(std::int32_t crystal) const {
    return crystal >= 0 && crystal < CrystalCount() && mCostHighlights[static_cast<std::size_t>(crystal)];
}

std::string ManaCrystalBar::CountText() const {
    return std::to_string(mCurrentMana) + "/" + std::to_string(mCurrentMaxMana);
}
