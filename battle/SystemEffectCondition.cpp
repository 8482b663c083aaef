/*
 * Decides whether the condition of an effect record holds for one target. CheckCondition answers
 * the conditions on dead defenders itself and passes the others down a chain: threshold on the
 * attacker, threshold on the target or the first defender, then comparison with the attacker. Each
 * stage decodes the same numeric code and hands on what it does not recognise or has no stats for,
 * and the last stage answers false. Nothing is stored or changed.
 */
#include "battle/SystemEffectCondition.h"

#include "battle/BoardUnitBase.h"
#include "battle/EffectTargetKinds.h"

namespace {

// The middle digits as threshold codes number them. Comparison codes use their own numbering, so
// the same digit names another unit there.
enum class Subject { Attacker = 1, Target = 2, Defender = 3 };

// The three digits of a condition code.
struct ConditionCode {
    std::int32_t quantity = 0;
    std::int32_t subject = 0;
    std::int32_t test = 0;
};

// Tests 1 and 2 hold a value against the record's number; 3 and 4 hold a unit against the
// attacker.
constexpr std::int32_t kAbove = 1;
constexpr std::int32_t kBelow = 2;
constexpr std::int32_t kHigh = 3;
constexpr std::int32_t kLow = 4;
// A quantity, not a test.
constexpr std::int32_t kSpecificBuff = 5;

// For example, 1023 splits into quantity 1, subject 2 and test 3.
ConditionCode Decode(SystemEffectConditionType type) {
    const auto value = static_cast<std::int32_t>(type);
    return {value / 1000, (value / 10) % 100, value % 10};
}

// Null when the subject is no board unit or has no card or stats; callers then treat their stage
// as not matching.
const StatManager* UnitStats(const UnitBase* subject) {
    const auto* unit = EffectTargetKinds::AsBoardUnit(subject);
    return unit && unit->runtimeCard ? unit->runtimeCard->statManager.get() : nullptr;
}

// Quantity 5 has no case here because Threshold looks that buff up instead of counting.
std::int32_t Quantity(std::int32_t quantity, const StatManager& stats) {
    switch (quantity) {
        case 1:
            return stats.GetAtk();
        case 2:
            return stats.GetHp();
        case 3:
            return stats.GetStatValue(StatType::AGI);
        case 4:
            return stats.GetCost();
        case 6:
            return stats.GetBuffCount(false, true);
        case 7:
            return stats.GetBuffCount(false, false);
        case 8:
            return stats.GetBuffCount(true, true);
        default:
            return 0;
    }
}

bool IsThreshold(const ConditionCode& code, Subject subject) {
    if (code.subject != static_cast<std::int32_t>(subject)) {
        return false;
    }
    // A specific buff is either there or not, so only the first test exists for it.
    return code.quantity == kSpecificBuff ? code.test == kAbove : code.test == kAbove || code.test == kBelow;
}

bool Threshold(const SystemEffectData& data, const ConditionCode& code, const StatManager& stats) {
    if (code.quantity == kSpecificBuff) {
        // Here nConditionValue1 selects the buff and is not an amount.
        return stats.FindBuff(data.nConditionValue1) != nullptr;
    }
    const std::int32_t value = Quantity(code.quantity, stats);
    // Both bounds are inclusive: a value of 3 against 3 passes either test.
    return code.test == kAbove ? value >= data.nConditionValue1 : value <= data.nConditionValue1;
}

// Comparisons exist for attack, hit points, agility, cost, buffs and debuffs.
bool IsComparison(const ConditionCode& code, std::int32_t subjectDigit) {
    const bool comparable =
        (code.quantity >= 1 && code.quantity <= 4) || code.quantity == 6 || code.quantity == 7;
    return comparable && code.subject == subjectDigit && (code.test == kHigh || code.test == kLow);
}

// High and low describe the subject, not the attacker: with attack 3 against a target's 5, kHigh
// holds. Equal values fail both tests.
bool Compare(const ConditionCode& code, const StatManager& attacker, const StatManager& subject) {
    const std::int32_t mine = Quantity(code.quantity, attacker);
    const std::int32_t theirs = Quantity(code.quantity, subject);
    return code.test == kHigh ? mine < theirs : theirs < mine;
}

constexpr std::int32_t kCompareTargetDigit = 1;
constexpr std::int32_t kCompareDefenderDigit = 2;

}  // namespace

// A null list counts as no dead. Hit points at or below 0 count even before bDead is set.
std::int32_t SystemEffectCondition::GetDeadUnitCount(const UnitList* lDefender) {
    if (!lDefender) {
        return 0;
    }
    std::int32_t dead = 0;
    for (const UnitBase* defender : *lDefender) {
        if (defender && (defender->bDead || (defender->statManager && defender->statManager->GetHp() <= 0))) {
            ++dead;
        }
    }
    return dead;
}

bool SystemEffectCondition::CheckCondition(const SystemEffectData& data, const UnitBase* sAttacker,
                                           const UnitBase* sTarget, const UnitList* lDefender) {
    const std::int32_t dead = GetDeadUnitCount(lDefender);
    // These cases come before the null check on lDefender below, so they also work without a
    // defender list.
    switch (data.eConditionType) {
        case SystemEffectConditionType::None:
            return true;
        case SystemEffectConditionType::Defender_No_Dead:
            return dead == 0;
        case SystemEffectConditionType::Defender_Dead:
            return dead >= data.nConditionValue1;
        default:
            break;
    }
    // Only the named codes are conditions; any other number drops the target.
    if (!IsDefinedEnum(data.eConditionType) || !lDefender) {
        return false;
    }
    // Only the first defender is examined, while the dead count covers the whole list.
    const UnitBase* defender = lDefender->empty() ? nullptr : lDefender->front();
    return CheckConditionByAttacker(data, sAttacker, sTarget, defender);
}

// An attacker threshold without attacker stats ends as false, since no later stage accepts its
// code.
bool SystemEffectCondition::CheckConditionByAttacker(const SystemEffectData& data, const UnitBase* sAttacker,
                                                     const UnitBase* sTarget, const UnitBase* sDefender) {
    const ConditionCode code = Decode(data.eConditionType);
    if (const StatManager* stats = UnitStats(sAttacker); stats && IsThreshold(code, Subject::Attacker)) {
        return Threshold(data, code, *stats);
    }
    return CheckConditionByTarget(data, sAttacker, sTarget, sDefender);
}

bool SystemEffectCondition::CheckConditionByTarget(const SystemEffectData& data, const UnitBase* sAttacker,
                                                   const UnitBase* sTarget, const UnitBase* sDefender) {
    const ConditionCode code = Decode(data.eConditionType);
    if (const StatManager* stats = UnitStats(sTarget); stats && IsThreshold(code, Subject::Target)) {
        return Threshold(data, code, *stats);
    }
    if (const StatManager* stats = UnitStats(sDefender); stats && IsThreshold(code, Subject::Defender)) {
        return Threshold(data, code, *stats);
    }
    return CheckConditionCompare(data, sAttacker, sTarget, sDefender);
}

bool SystemEffectCondition::CheckConditionCompare(const SystemEffectData& data, const UnitBase* sAttacker,
                                                  const UnitBase* sTarget, const UnitBase* sDefender) {
    const StatManager* attacker = UnitStats(sAttacker);
    // Comparisons need the attacker's stats as their reference side.
    if (!sAttacker || !attacker) {
        return false;
    }
    const ConditionCode code = Decode(data.eConditionType);
    if (const StatManager* target = UnitStats(sTarget); target && IsComparison(code, kCompareTargetDigit)) {
        return Compare(code, *attacker, *target);
    }
    if (const StatManager* defender = UnitStats(sDefender);
        defender && IsComparison(code, kCompareDefenderDigit)) {
        return Compare(code, *attacker, *defender);
    }
    return false;
}
