/*
 * Changes a stat's base value and modifiers while keeping three derived things in step: the
 * modifier sum that reads rely on, the holder's count of buffed stats, and the card cost revision.
 * Changes that raise the event do so last, so handlers see the finished state. Removing buffs
 * through a selector updates the same bookkeeping but raises nothing.
 */
#include "battle/Stat.h"

#include <algorithm>

#include "engine/core/SmallObjectPool.h"

namespace Duelframe {

namespace {

// The result points into the list, so it is good only until the list next changes.
Modifier* FirstBuff(Stat::ModifierList& modifiers) {
    auto found =
        std::find_if(modifiers.begin(), modifiers.end(), [](const Modifier& m) { return !m.IsPermanent(); });
    return found == modifiers.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<Stat> Stat::Create(std::int32_t id, std::int32_t base, std::int32_t min, std::int32_t max) {
    return std::allocate_shared<Stat>(engine::PoolAllocator<Stat>{}, id, base, min, max);
}

// Handlers get the base values here, not the clamped effective ones that modifier changes report.
// The original value stays as it was.
void Stat::SetBaseValue(std::int32_t value) {
    const std::int32_t old = mBaseValue;
    mBaseValue = value;
    if (old != value) {
        NoteValueMayHaveChanged();
        onValueChanged.Raise(old, value);
    }
}

bool Stat::AddModifier(const Modifier& modifier, bool bChangeCondtion_Duration) {
    const bool permanent = modifier.IsPermanent();
    if (!permanent && modifier.duration <= 0) {
        return false;
    }
    const std::int32_t old = GetEffectiveValue();
    if (!permanent) {
        if (Modifier* current = FirstBuff(mModifiers)) {
            // With the flag set the longer buff wins and a tie keeps the current one: 2 turns left
            // give way to 3, but not to 2. Without it, a buff with turns left is never replaced.
            const bool keepCurrent =
                bChangeCondtion_Duration ? current->duration >= modifier.duration : current->duration > 0;
            if (keepCurrent) {
                return false;
            }
            // One buff takes the other's place, so the holder's count of buffed stats must not
            // move here; it rises only when there was no buff before.
            mModifiers.erase(mModifiers.begin() + (current - mModifiers.data()));
        } else {
            NoteBuffCame();
        }
    }
    mModifiers.push_back(modifier);
    RefreshModifierSum();
    NoteValueMayHaveChanged();
    // Raised even when the value did not move: the views redraw the buff.
    onValueChanged.Raise(old, GetEffectiveValue());
    return true;
}

const Modifier* Stat::GetBuff() const {
    for (const Modifier& modifier : mModifiers) {
        if (!modifier.IsPermanent()) {
            return &modifier;
        }
    }
    return nullptr;
}

const Modifier* Stat::FindBuff(SystemEffectType eSystemEffectType) const {
    for (const Modifier& modifier : mModifiers) {
        if (!modifier.IsPermanent() && modifier.eSystemEffectType == eSystemEffectType) {
            return &modifier;
        }
    }
    return nullptr;
}

std::int32_t Stat::GetBuffCount(bool bAll, bool isGood) const {
    return static_cast<std::int32_t>(
        std::count_if(mModifiers.begin(), mModifiers.end(),
                      [&](const Modifier& m) { return !m.IsPermanent() && (bAll || m.isGood == isGood); }));
}

// Takes one turn off buffs with the given timing and drops those that run out. The event is raised
// only when something was dropped, so a mere countdown from 3 to 2 is silent.
bool Stat::SpendBuffTurn(BuffDecreaseTimingType eDecreaseTimingType) {
    if (mModifiers.empty()) {
        return false;
    }
    const std::int32_t old = GetEffectiveValue();
    bool matched = false;
    bool hadBuff = false;
    bool keptBuff = false;
    // One pass: spend, and keep what has not expired, in list order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < mModifiers.size(); ++i) {
        Modifier& modifier = mModifiers[i];
        hadBuff = hadBuff || !modifier.IsPermanent();
        bool expired = false;
        if (!modifier.IsPermanent() && modifier.eBuffDecreaseTimingType == eDecreaseTimingType) {
            matched = true;
            --modifier.duration;
            // After an attack, a buff whose effect timing is Attack goes at once, even with turns
            // left.
            expired = modifier.duration <= 0 ||
                      (eDecreaseTimingType == BuffDecreaseTimingType::After_Attack &&
                       modifier.eSystemEffectTimingType == UnitRepeatPassiveSystemEffectTimingType::Attack);
        }
        if (!expired) {
            keptBuff = keptBuff || !modifier.IsPermanent();
            if (kept != i) {
                mModifiers[kept] = modifier;
            }
            ++kept;
        }
    }
    const bool removedAny = kept < mModifiers.size();
    mModifiers.resize(kept);
    // The count drops by one when the last buff goes, and before the event, so handlers read a
    // correct count.
    if (hadBuff && !keptBuff) {
        NoteBuffGone();
    }
    RefreshModifierSum();
    if (removedAny) {
        NoteValueMayHaveChanged();
        onValueChanged.Raise(old, GetEffectiveValue());
    }
    return matched;
}

std::int32_t Stat::RemoveBuffs(const std::function<bool(const Modifier&)>& selector, std::int32_t limit) {
    const bool hadBuff = GetBuff() != nullptr;
    std::int32_t removed = 0;
    // A limit of zero or less removes nothing.
    for (auto it = mModifiers.begin(); it != mModifiers.end() && removed < limit;) {
        if (!it->IsPermanent() && selector(*it)) {
            it = mModifiers.erase(it);
            ++removed;
            NoteValueMayHaveChanged();
        } else {
            ++it;
        }
    }
    if (hadBuff && !GetBuff()) {
        NoteBuffGone();
    }
    // The sum is stale while the loop erases, so the effective value is right again only from here
    // on.
    RefreshModifierSum();
    return removed;
}

void Stat::RefreshModifierSum() {
    mModifierSum = 0;
    for (const Modifier& modifier : mModifiers) {
        mModifierSum += modifier.value;
    }
}

std::shared_ptr<Stat> Stat::Clone() const {
    auto copy = Create(statId, mBaseValue, minValue, maxValue);
    copy->originalValue = originalValue;
    for (const Modifier& modifier : mModifiers) {
        // The list holds at most one buff, so no buff is turned away in favour of another, and
        // adding in list order keeps that order.
        copy->AddModifier(modifier.Clone(), true);
    }
    return copy;
}

}  // namespace Duelframe
