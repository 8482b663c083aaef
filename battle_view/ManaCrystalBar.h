#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One side's mana crystals: which crystal fires which animation trigger when the mana or the round's maximum
// changes, which crystals stand lit, and which ones a selected card's cost highlights. Every count is first
// capped at the battle's maximum mana.
class ManaCrystalBar {
public:
    ManaCrystalBar(std::int32_t crystalCount, std::int32_t configMaxMana);

    // bMagicEffect: the mana was given by an effect, which lights its crystals with their own trigger.
    void SetMana(std::int32_t currentMana, std::int32_t maxMana, bool bMagicEffect);
    void AddManaSlotAnimation(std::int32_t maxMana);
    void SetEnableManaEffect(bool bEnable, std::int32_t manaCost);

    std::int32_t CrystalCount() const { return static_cast<std::int32_t>(mTriggers.size()); }
    // The trigger the last change fired on the crystal; empty when the crystal was left as it was.
    std::string_view LastTrigger(std::int32_t crystal) const;
    bool IsLit(std::int32_t crystal) const { return crystal < Capped(mCurrentMana); }
    bool IsSlot(std::int32_t crystal) const { return crystal < Capped(mCurrentMaxMana); }
    bool IsCostHighlighted(std::int32_t crystal) const;
    std::string CountText() const;

private:
    std::int32_t Capped(std::int32_t count) const;
    void ClearTriggers();

    std::int32_t mConfigMaxMana;
    std::int32_t mCurrentMana = 0;
    std::int32_t mCurrentMaxMana = 0;
    std::vector<std::string_view> mTriggers;
    std::vector<bool> mCostHighlights;
};
