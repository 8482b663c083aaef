// Unit stat, damage and drain effects: agility, attack and hit points raised, lowered, set or traded, damage
// by an amount or a count, dispels and drains. They defer nothing.
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/SystemEffect.h"
#include "battle/SystemEffectCondition.h"

using Duelframe::Player;
using EffectTargetKinds::AsBoardUnit;
using EffectTargetKinds::AsPlayer;
using EffectTargetKinds::StatsOf;

namespace {

// Changes the stats of the targets in a list: agility, attack and hit points, damage, dispels and
// drains. Most effects only work out a stat, a sign or an amount and pass it to one of three
// shared loops, RaiseStat, DealDamage or ChangeUnitStat. DealDamage asks IsImmortal before it
// takes hit points, and a target without stats counts as not immortal. Attack changes, dispels,
// trades and drains act on board units only, while agility, healing and damage by an amount also
// reach sides. The wait is overwritten per target, not added up.
bool IsImmortal(const UnitBase& target) {
    const auto stats = StatsOf(target);
    return stats && stats->GetStatValue(StatType::Immortal) > 0;
}

}  // namespace

// Adds sign times nValue1 to one stat, and the sign also picks the aura. With nValue1 of 3 and a
// sign of -1, the stat gets -3 and the aura is red. Sides are changed only when sidesToo is set.
float SystemEffect::RaiseStat(const SystemEffectData& data, UnitList& lTarget, StatType stat,
                              std::int32_t sign, bool sidesToo) {
    float wait = 0;
    const InGameCommonVFXType aura =
        sign > 0 ? InGameCommonVFXType::AURA_GREEN : InGameCommonVFXType::AURA_RED;
    for (UnitBase* target : lTarget) {
        const bool accepted = AsBoardUnit(target) || (sidesToo && AsPlayer(target));
        // The target is dereferenced before accepted is tested, so the list must not hold null
        // entries.
        if (const auto stats = StatsOf(*target); accepted && stats) {
            stats->AddStatValue(stat, sign * data.nValue1);
        }
        // Shown at every target, also where nothing changed.
        ShowAtTarget(aura, data.eSystemEffectType, *target);
        wait = data.nEffectDelayTime;
    }
    return wait;
}

float SystemEffect::SystemEffect_U_Agi_Add(const SystemEffectData& data, UnitList& lTarget) {
    // Passing true lets a side's own AGI stat change as well as a unit's.
    return RaiseStat(data, lTarget, StatType::AGI, 1, true);
}

float SystemEffect::SystemEffect_U_Agi_Sub(const SystemEffectData& data, UnitList& lTarget) {
    return RaiseStat(data, lTarget, StatType::AGI, -1, true);
}

float SystemEffect::SystemEffect_U_Atk_Add(const SystemEffectData& data, UnitList& lTarget) {
    // Passing false leaves a side's stats alone, though RaiseStat still calls ShowAtTarget for it
    // and returns the delay.
    return RaiseStat(data, lTarget, StatType::ATK, 1, false);
}

float SystemEffect::SystemEffect_U_Atk_Sub(const SystemEffectData& data, UnitList& lTarget) {
    return RaiseStat(data, lTarget, StatType::ATK, -1, false);
}

float SystemEffect::SystemEffect_U_Hp_Heal(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                           UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        if (const auto stats = StatsOf(*target)) {
            // Healing and damage use the same AddHP call: a positive amount here, a negated one in
            // DealDamage.
            stats->AddHP(useCard.get(), data.nValue1, SystemEffectType::none);
        }
        // Shown for each target, including one without stats that gained nothing.
        mBattle.GetPresenter().ShowBuffIconEffect(data.eSystemEffectType, *target);
        wait = data.nEffectDelayTime;
    }
    return wait;
}

// Takes hit points from each target that is not immortal. When bOwnAttack is set, amount is
// ignored and each board unit loses its own attack instead.
float SystemEffect::DealDamage(const SystemEffectData& data, const RuntimeCardPtr& useCard, UnitList& lTarget,
                               std::int32_t amount, bool bOwnAttack) {
    float wait = 0;
    ISystemEffectPresenter& presenter = mBattle.GetPresenter();
    for (UnitBase* target : lTarget) {
        const auto stats = StatsOf(*target);
        if (!IsImmortal(*target)) {
            // A unit hurting itself takes its own attack; a side in that list loses nothing.
            if (stats && !bOwnAttack) {
                stats->AddHP(useCard.get(), -amount, SystemEffectType::none);
            } else if (stats && AsBoardUnit(target)) {
                // The attack is read per target, so units with attacks of 2 and 5 lose 2 and 5.
                stats->AddHP(useCard.get(), -stats->GetAtk(), SystemEffectType::none);
            }
            ShowAtTarget(InGameCommonVFXType::AURA_RED, data.eSystemEffectType, *target);
            presenter.ShakePosition(*target);
            // Only a hit that is not blocked sets the wait; if all targets are immortal the result
            // is 0.
            wait = data.nEffectDelayTime;
        } else {
            presenter.ShowEffect(InGameCommonVFXType::SHIELD, *target);
        }
        if (stats) {
            // Spent after the hit is settled, so a buff counted on this timing still holds for the
            // hit that uses it up. A blocked hit spends a turn too.
            stats->SpendBuffTurn(BuffDecreaseTimingType::UnitDamageAndSkillDamage);
        }
    }
    return wait;
}

float SystemEffect::SystemEffect_U_Dmg(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                       UnitList& lTarget) {
    return DealDamage(data, useCard, lTarget, data.nValue1, false);
}

float SystemEffect::SystemEffect_U_Dmg_Deadcount(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                                 UnitList& lTarget, const UnitList* lDefender) {
    const std::int32_t dead = SystemEffectCondition::GetDeadUnitCount(lDefender);
    // Leaving early matters: a damage of zero passed to DealDamage would still shake the targets
    // and spend their buff turns.
    if (dead <= 0) {
        return data.nEffectDelayTime;
    }
    // Each target takes the full product, not a share: 3 dead units and nValue1 of 2 cost every
    // vulnerable target 6.
    return DealDamage(data, useCard, lTarget, dead * data.nValue1, false);
}

float SystemEffect::SystemEffect_U_Dmg_Mana(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                            UnitList& lTarget) {
    // The mana counted is that of the side owning the used card, not of the target. A missing
    // owner, side or stat manager counts as 0 mana and ends at the early return below. The mana is
    // only read, not spent.
    const auto owner = useCard->GetOwnerPlayer();
    const Player* side = owner ? mBattle.GetPlayer(owner.get()) : nullptr;
    const std::int32_t mana =
        side && side->statManager ? side->statManager->GetStatValue(StatType::MANA_COST) : 0;
    if (mana <= 0) {
        return data.nEffectDelayTime;
    }
    return DealDamage(data, useCard, lTarget, mana * data.nValue1, false);
}

float SystemEffect::SystemEffect_U_Dmg_Self(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                            UnitList& lTarget) {
    // The 0 is a filler, since DealDamage does not read the amount when bOwnAttack is true.
    return DealDamage(data, useCard, lTarget, 0, true);
}

float SystemEffect::SystemEffect_U_Dmg_Unitcount(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                                 UnitList& lTarget) {
    // Counted once before any damage, so units that fall during the loop do not lower the damage
    // for later targets.
    const std::int32_t units = mBattle.GetAllBoardUnitCount();
    if (units <= 0) {
        return data.nEffectDelayTime;
    }
    return DealDamage(data, useCard, lTarget, units * data.nValue1, false);
}

float SystemEffect::SystemEffect_U_Dispel(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        const auto stats = AsBoardUnit(target) ? StatsOf(*target) : nullptr;
        // The aura and the wait depend on the returned count, so a unit with nothing to dispel
        // shows nothing and adds no delay.
        if (stats && stats->DispelBuff(data.nValue1, data.nValue2) > 0) {
            ShowAtTarget(InGameCommonVFXType::AURA_GREEN, data.eSystemEffectType, *target);
            wait = data.nEffectDelayTime;
        }
    }
    return wait;
}

// Runs one kind of change on each board unit with stats and skips other targets without an aura.
// Only HpChange reads useCard, so the callers for the other kinds pass nullptr.
float SystemEffect::ChangeUnitStat(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                   UnitList& lTarget, UnitStatChange change) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        const auto stats = AsBoardUnit(target) ? StatsOf(*target) : nullptr;
        if (!stats) {
            continue;
        }
        switch (change) {
            case UnitStatChange::HpToAtk:
                // The order of the two stats sets the direction of the trade; the next case passes
                // them the other way round.
                stats->TransferStat(StatType::HP, StatType::ATK, data.nValue1);
                break;
            case UnitStatChange::AtkToHp:
                stats->TransferStat(StatType::ATK, StatType::HP, data.nValue1);
                break;
            case UnitStatChange::HpChange:
                stats->SetHP(useCard.get(), data.nValue1);
                break;
            case UnitStatChange::AtkChange:
                // As with a fixed card cost, modifiers are removed before the base is written, so
                // the new attack does not carry old changes.
                stats->RemoveStatModifierAll(StatType::ATK);
                StatManager::SetStatValue(stats->GetStat(StatType::ATK), data.nValue1, 0);
                break;
        }
        ShowAtTarget(InGameCommonVFXType::AURA_GREEN, data.eSystemEffectType, *target);
        wait = data.nEffectDelayTime;
    }
    return wait;
}

float SystemEffect::SystemEffect_U_Hp_To_Atk(const SystemEffectData& data, UnitList& lTarget) {
    return ChangeUnitStat(data, nullptr, lTarget, UnitStatChange::HpToAtk);
}

float SystemEffect::SystemEffect_U_Atk_To_Hp(const SystemEffectData& data, UnitList& lTarget) {
    return ChangeUnitStat(data, nullptr, lTarget, UnitStatChange::AtkToHp);
}

float SystemEffect::SystemEffect_U_Hp_Change(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                             UnitList& lTarget) {
    // The card is passed on here because SetHP takes it as an argument.
    return ChangeUnitStat(data, useCard, lTarget, UnitStatChange::HpChange);
}

float SystemEffect::SystemEffect_U_Atk_Change(const SystemEffectData& data, UnitList& lTarget) {
    return ChangeUnitStat(data, nullptr, lTarget, UnitStatChange::AtkChange);
}

float SystemEffect::SystemEffect_U_Drain(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                         UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        const BoardUnitBase* unit = AsBoardUnit(target);
        // Drain takes the target's card by reference, so a unit without a runtime card has to be
        // skipped first.
        if (!unit || !unit->runtimeCard) {
            continue;
        }
        // The receiver is looked up again for each target. If it is missing, the loop ends and
        // returns the wait reached so far: 0 if no drain has succeeded, otherwise the delay.
        const BoardUnitBase* receiver = useCard->ownerUnit.Get();
        if (!receiver) {
            return wait;
        }
        // A drain that reports false shows no icon and leaves the wait as it was; a successful one
        // shows an icon at both units.
        if (Drain(data, *unit->runtimeCard, useCard.get())) {
            ISystemEffectPresenter& presenter = mBattle.GetPresenter();
            presenter.ShowBuffIconEffect(data.eSystemEffectType, *unit);
            presenter.ShowBuffIconEffect(data.eSystemEffectType, *receiver);
            wait = data.nEffectDelayTime;
        }
    }
    return wait;
}
