// Status effects: a timed buff or debuff on one of a board unit's status stats. The rules that read a
// status live with the turn scheduler, the battle driver and the board unit.
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/SystemEffect.h"

using Duelframe::Modifier;
using EffectTargetKinds::AsBoardUnit;
using EffectTargetKinds::StatsOf;

// Lays a status on board units as a buff on the matching stat. The list-based effects pass a stat,
// a value and an aura to GiveStatus, which builds the Modifier from the effect data and hands the
// used card to AddBuff. On/off statuses use the value 1, while growth and poison carry nValue1 as
// their strength. Sleep has its own path, since it starts from one unit and a duration instead of
// a target list and effect data.
float SystemEffect::GiveStatus(const SystemEffectData& data, const RuntimeCardPtr& useCard, UnitList& lTarget,
                               StatType stat, std::int32_t value, InGameCommonVFXType aura) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        const auto stats = AsBoardUnit(target) ? StatsOf(*target) : nullptr;
        // Sides and units without stats are passed over with no aura and no delay, unlike in
        // RaiseStat, which shows its aura at every target.
        if (!stats) {
            continue;
        }
        stats->AddBuff(stat, Modifier(value, 0, data), useCard.get(), true);
        // The test is on the effect type in data, not on the stat, so the dispel runs only when
        // data itself carries U_Silence.
        if (data.eSystemEffectType == SystemEffectType::U_Silence) {
            // The silence just laid may be among the buffs dispelled.
            stats->DispelBuff(data.nValue1, data.nValue2);
        }
        ShowAtTarget(aura, data.eSystemEffectType, *target);
        wait = data.nEffectDelayTime;
    }
    return wait;
}

float SystemEffect::SystemEffect_U_Deadly_Attack(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                                 UnitList& lTarget) {
    return GiveStatus(data, useCard, lTarget, StatType::Deadly_Attack, 1, InGameCommonVFXType::AURA_GREEN);
}

float SystemEffect::SystemEffect_U_Quick(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                         UnitList& lTarget) {
    return GiveStatus(data, useCard, lTarget, StatType::Quick, 1, InGameCommonVFXType::AURA_GREEN);
}

float SystemEffect::SystemEffect_U_Growth(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                          UnitList& lTarget) {
    // The value is the amount from the effect data, not a flag, so nValue1 of 2 lays a growth of
    // 2.
    return GiveStatus(data, useCard, lTarget, StatType::Growth, data.nValue1, InGameCommonVFXType::AURA_BLUE);
}

float SystemEffect::SystemEffect_U_Poison(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                          UnitList& lTarget) {
    return GiveStatus(data, useCard, lTarget, StatType::Posion, data.nValue1, InGameCommonVFXType::AURA_RED);
}

float SystemEffect::SystemEffect_U_Stun(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                        UnitList& lTarget) {
    return GiveStatus(data, useCard, lTarget, StatType::Stun, 1, InGameCommonVFXType::AURA_RED);
}

float SystemEffect::SystemEffect_U_Counter(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                           UnitList& lTarget) {
    return GiveStatus(data, useCard, lTarget, StatType::Counter, 1, InGameCommonVFXType::AURA_GREEN);
}

float SystemEffect::SystemEffect_U_Confuse(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                           UnitList& lTarget) {
    return GiveStatus(data, useCard, lTarget, StatType::Confuse, 1, InGameCommonVFXType::AURA_RED);
}

float SystemEffect::SystemEffect_U_Immortal(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                            UnitList& lTarget) {
    // The 1 is enough to make IsImmortal true, as that asks for a value above zero; DealDamage
    // then shows a shield instead of taking hit points.
    return GiveStatus(data, useCard, lTarget, StatType::Immortal, 1, InGameCommonVFXType::AURA_BLUE);
}

float SystemEffect::SystemEffect_U_Silence(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                           UnitList& lTarget) {
    // The status itself is always 1. For this effect nValue1 and nValue2 are the arguments of the
    // dispel in GiveStatus.
    return GiveStatus(data, useCard, lTarget, StatType::Silence, 1, InGameCommonVFXType::AURA_RED);
}

float SystemEffect::SystemEffect_U_Sleep(BoardUnitBase& unit, std::int32_t duration) {
    // Effect data is built by hand because both Modifier and ShowAtTarget need it. Only the type
    // and the duration are filled in.
    SystemEffectData data;
    data.eSystemEffectType = SystemEffectType::U_Sleep;
    data.nDuration = duration;
    if (const auto stats = StatsOf(unit)) {
        // No card is the source of this sleep, hence the null pointer.
        stats->AddBuff(StatType::Sleep, Modifier(1, 0, data), nullptr, true);
    }
    ShowAtTarget(InGameCommonVFXType::AURA_RED, data.eSystemEffectType, unit);
    // The caller gets no delay to wait for, even though the aura is shown.
    return 0;
}
