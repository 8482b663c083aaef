#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/Modifier.h"
#include "battle/MulticastEvent.h"
#include "battle/StatType.h"
#include "engine/core/SmallObjectPool.h"

namespace Duelframe {

// Counts the changes that may move a card's cost, so that a sum over the costs of many cards can be kept
// while the count stands: a cost stat's base or modifiers changed, a cost stat added to a manager, a manager
// holding one cleared. The first stats a manager without any is renewed with are not counted: no sum is kept
// over a card without a cost stat. A side's mana shares the cost type but no card holds it: its changes are
// not counted.
class CardCostRevision {
public:
    // While one lives on this thread nothing is counted: a card's stats are being rebuilt, and the builder
    // counts one change at the end if the cost moved.
    class Hold {
    public:
        Hold() { ++tHolds; }
        ~Hold() { --tHolds; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    static std::uint64_t Current() { return sCount.load(std::memory_order_relaxed); }
    static void Advance() {
        if (tHolds == 0) {
            sCount.fetch_add(1, std::memory_order_relaxed);
        }
    }

private:
    static inline std::atomic<std::uint64_t> sCount{0};
    static inline thread_local std::int32_t tHolds = 0;
};

// One number of a card, unit or side: a base value plus its modifiers, clamped to its bounds on every read.
// It holds any number of permanent modifiers and at most one non-permanent one (a buff).
//
// Stats are shared: whoever works on a stat keeps it alive while its events run, because a handler may
// reset the owner's stats (a lethal hit kills a unit, whose card is reset on entering the grave).
class Stat final {
public:
    using ValueChangedEvent = MulticastEvent<std::int32_t, std::int32_t>;
    // From the small-object pool: buffs come and go every turn.
    using ModifierList = engine::PooledVector<Modifier>;

    Stat() = default;
    // Inline, so that whoever makes a stat sees it start without modifiers or a buff count.
    Stat(std::int32_t id, std::int32_t base, std::int32_t min, std::int32_t max) {
        Start(id, base, min, max);
    }
    // A shared stat from the small-object pool: every card of a battle makes a few.
    static std::shared_ptr<Stat> Create(std::int32_t id, std::int32_t base, std::int32_t min,
                                        std::int32_t max);
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;
    virtual ~Stat() = default;

    std::int32_t GetBaseValue() const { return mBaseValue; }
    // Raises onValueChanged(old base, new base) when they differ.
    void SetBaseValue(std::int32_t value);
    // Inline: the most read number of a battle.
    std::int32_t GetEffectiveValue() const {
        const std::int64_t sum = mBaseValue + mModifierSum;
        if (sum < minValue) {
            return minValue;
        }
        if (sum > maxValue) {
            return maxValue;
        }
        return static_cast<std::int32_t>(sum);
    }

    // False when refused: a buff without turns left, or a buff while another buff stays (see the flag).
    bool AddModifier(const Modifier& modifier, bool bChangeCondtion_Duration);
    const Modifier* GetBuff() const;
    const Modifier* FindBuff(SystemEffectType eSystemEffectType) const;
    std::int32_t GetBuffCount(bool bAll, bool isGood) const;
    // True when any buff had that timing, whether or not it expired.
    bool SpendBuffTurn(BuffDecreaseTimingType eDecreaseTimingType);
    // Without an event.
    void RemoveModifierAll() {
        if (!mModifiers.empty()) {
            NoteValueMayHaveChanged();
            if (GetBuff()) {
                NoteBuffGone();
            }
        }
        mModifiers.clear();
        mModifierSum = 0;
    }
    // Removes, in list order, up to `limit` buffs that the selector accepts, without an event; returns how
    // many.
    std::int32_t RemoveBuffs(const std::function<bool(const Modifier&)>& selector, std::int32_t limit);

    const ModifierList& GetModifiers() const { return mModifiers; }

    // Keeps *count, a holder's number of its stats that carry a buff, while this stat is in its list: the
    // count is raised now if this stat has one, and follows buffs coming and going until the holder stops
    // it. False, changing nothing, while another holder's count is kept.
    bool CountBuffedIn(std::int32_t* count) {
        if (mBuffedCount) {
            return mBuffedCount == count;
        }
        mBuffedCount = count;
        if (!mModifiers.empty() && GetBuff()) {
            ++*count;
        }
        return true;
    }
    // Nothing unless that count is the one kept.
    void StopCountingBuffedIn(const std::int32_t* count) {
        if (mBuffedCount && mBuffedCount == count) {
            if (!mModifiers.empty() && GetBuff()) {
                --*mBuffedCount;
            }
            mBuffedCount = nullptr;
        }
    }

    // True for a cost stat whose changes advance the CardCostRevision: any cost stat but a side's mana.
    bool CountsAsCardCost() const { return mCountsAsCardCost; }
    void LeaveOutOfCardCosts() { mCountsAsCardCost = false; }

    // Same id, base, original value, bounds and modifiers; no subscribers.
    virtual std::shared_ptr<Stat> Clone() const;
    // True when nobody but the one holder of `stat` holds it, listens to it or counts its buffs elsewhere
    // than in `holderCount`, the holder's own count: no one could tell it renewed from a new one.
    static bool CanRenew(const std::shared_ptr<Stat>& stat, const std::int32_t* holderCount) {
        return stat.use_count() == 1 && (!stat->mBuffedCount || stat->mBuffedCount == holderCount) &&
               !stat->onValueChanged.HasSubscribers();
    }
    // As a stat just made with these values: the modifiers go without an event.
    void Renew(std::int32_t id, std::int32_t base, std::int32_t min, std::int32_t max) {
        Start(id, base, min, max);
        mModifiers.clear();
        mModifierSum = 0;
    }

    std::int32_t statId = 0;
    std::int32_t originalValue = 0;
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
    ValueChangedEvent onValueChanged;

private:
    // The values of a stat just made, the modifiers aside.
    void Start(std::int32_t id, std::int32_t base, std::int32_t min, std::int32_t max) {
        statId = id;
        originalValue = base;
        minValue = min;
        maxValue = max;
        mBaseValue = base;
        mCountsAsCardCost = id == static_cast<std::int32_t>(StatType::MANA_COST);
    }
    // Kept with the list: the value is read far more often than the modifiers change.
    void RefreshModifierSum();
    void NoteBuffCame() {
        if (mBuffedCount) {
            ++*mBuffedCount;
        }
    }
    void NoteBuffGone() {
        if (mBuffedCount) {
            --*mBuffedCount;
        }
    }
    void NoteValueMayHaveChanged() const {
        if (mCountsAsCardCost) {
            CardCostRevision::Advance();
        }
    }

    std::int32_t mBaseValue = 0;
    bool mCountsAsCardCost = false;
    ModifierList mModifiers;
    std::int32_t* mBuffedCount = nullptr;  // see CountBuffedIn
    // The modifiers' values summed wide, so that extreme modifiers clamp instead of wrapping.
    std::int64_t mModifierSum = 0;
};

using StatPtr = std::shared_ptr<Stat>;

}  // namespace Duelframe
