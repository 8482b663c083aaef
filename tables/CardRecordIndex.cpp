/*
 * Joins each card with its magic row into one record of effects, tooltips and sub-cards, and
 * formats card descriptions from those records. Rebuild empties the index and runs
 * SkillEffectDataParser for each card, which sorts up to four magic slots into three effect lists;
 * AddUnitTooltips then adds to the records of unit cards. GetCardDesc reads the finished lists by
 * position, so Rebuild must come first and the order in which slots are parsed matters.
 */
#include "tables/CardRecordIndex.h"

#include "engine/core/Debug.h"
#include "foundation/Text.h"
#include "tables/CompositeFormatCheck.h"

#include <algorithm>
#include <array>

namespace {
// A magic slot with the random seed type stamped on the effect read from it.
struct SlotPlan {
    MagicSlotId slot;
    RandomSeedType seed;
};
// a1 must stay before a2: both land in the same list, and GetCardDesc tells them apart as entries
// 0 and 1.
constexpr SlotPlan kSlots[] = {
    {MagicSlotId::s1, RandomSeedType::Skill_s1},
    {MagicSlotId::a1, RandomSeedType::Skill_a1},
    {MagicSlotId::a2, RandomSeedType::Skill_a2},
    {MagicSlotId::p1, RandomSeedType::Skill_p1},
};

// a1 and a2 share the default branch, so the used-card list can hold two effects and the other two
// lists one each.
std::vector<SystemEffectData>& ListOf(CardWappingTable& record, MagicSlotId slot) {
    switch (slot) {
        case MagicSlotId::s1:
            return record.lSelectCardMagicSystemEffectData;
        case MagicSlotId::p1:
            return record.lUnitSystemEffectData;
        default:
            return record.lUsedCardSystemEffectData;
    }
}

// Table codes are raw integers, so an undefined one becomes the fallback rather than an enum value
// that no switch expects.
template <class E>
E DefinedOr(std::int32_t code, E fallback) {
    return IsDefinedEnumValue<E>(code) ? static_cast<E>(code) : fallback;
}

// Needs the effect lists already filled. Effect tooltips are in the list by then, so the ones
// added here follow them.
void AddUnitTooltips(CardWappingTable& record) {
    if (record.QuickAction >= 1) {
        CardRecordIndex::AddSubToolTipInfoList(
            record.lSubTooltipInfoList,
            static_cast<std::int32_t>(UnitSystemEffectTimingTooltipInfoIndex::QuickAction));
    }
    if (!record.lSelectCardMagicSystemEffectData.empty()) {
        CardRecordIndex::AddSubToolTipInfoList(
            record.lSubTooltipInfoList,
            static_cast<std::int32_t>(UnitSystemEffectTimingTooltipInfoIndex::USE));
    }
    // Also guards the front() call below, which needs a non-empty list.
    if (record.lUnitSystemEffectData.empty())
        return;
    using Timing = UnitRepeatPassiveSystemEffectTimingType;
    using Tooltip = UnitSystemEffectTimingTooltipInfoIndex;
    // Stays empty for a timing without a tooltip of its own, such as None, and then nothing is
    // added.
    std::optional<Tooltip> tooltip;
    switch (record.lUnitSystemEffectData.front().eSystemEffectTimingType) {
        case Timing::Start_Turn:
            tooltip = Tooltip::Noon;
            break;
        case Timing::Before_Attack:
        case Timing::Attack:
            tooltip = Tooltip::Combat;
            break;
        case Timing::After_Attack:
        case Timing::End_Turn:
            tooltip = Tooltip::Midnight;
            break;
        case Timing::Dead:
            tooltip = Tooltip::Dead;
            break;
        default:
            break;
    }
    if (tooltip)
        CardRecordIndex::AddSubToolTipInfoList(record.lSubTooltipInfoList,
                                               static_cast<std::int32_t>(*tooltip));
}
}  // namespace

void CardRecordIndex::Rebuild(const Sources& sources) {
    // Cleared before the check, so a missing table leaves an empty index instead of records from
    // the previous build.
    mRecords.Clear();
    if (sources.cards == nullptr || sources.magic == nullptr)
        return;
    for (const auto& [key, card] : *sources.cards) {
        const MagicTable* magic = sources.magic->Find(card.magic);
        if (magic == nullptr) {
            engine::Debug::LogError(
                GameCore::Utils::Text::Format("CardExcelError NotFound Magic cardIndex : {0}", card.index));
            continue;
        }
        CardWappingTable record = SkillEffectDataParser(*magic, card, sources);
        if (card.type == CardType::unit)
            AddUnitTooltips(record);
        // Stored under the card's own index, not the key of the source table.
        mRecords.InsertOrAssign(card.index, std::move(record));
    }
}

CardWappingTable CardRecordIndex::SkillEffectDataParser(const MagicTable& magic, const CardTable& card,
                                                        const Sources& sources) {
    CardWappingTable record;
    record.table = card;
    record.effectDirection = magic.effectDirection;
    record.Select = magic.Select;
    record.QuickAction = magic.quickAction;
    record.eTargetAI = DefinedOr(magic.targetAi, TargetAIType::ShortDistance);
    record.eTargetRangeType = DefinedOr(magic.s1TargetRange, TargetRangeType::None);

    for (const SlotPlan& plan : kSlots) {
        const MagicEffectSlot slot = magic.Slot(plan.slot);
        // An undefined effect, target or condition drops the whole slot, while the card-wide codes
        // above take a fallback. The record is kept even if all its slots are dropped.
        if (slot.effect == SystemEffectType::none || !IsDefinedEnum(slot.effect))
            continue;
        if (!IsDefinedEnumValue<TargetType>(slot.target))
            continue;
        if (!IsDefinedEnumValue<SystemEffectConditionType>(slot.cnd))
            continue;
        const std::int32_t effectKey = static_cast<std::int32_t>(slot.effect);
        const SystemEffectTable* effect = sources.effects ? sources.effects->Find(effectKey) : nullptr;
        if (effect == nullptr)
            continue;

        // Unlike the effect row, the timing row is optional: without it the default delay applies.
        const systemEffectTimingTable* timing = sources.timings ? sources.timings->Find(effectKey) : nullptr;
        if (effect->toolTip >= 1)
            AddSubToolTipInfoList(record.lSubTooltipInfoList, effect->toolTip);
        if (slot.val1 >= 1 && effect->SubCard >= 1) {
            // Both lists grow together, so entry i of one belongs to entry i of the other; repeats
            // are kept for that reason.
            record.lSubCardInfoList.push_back(slot.val1);
            record.lSubCardInfoKeywordList.push_back(effect->SubCard);
        }

        SystemEffectData data;
        data.eConditionType = static_cast<SystemEffectConditionType>(slot.cnd);
        data.nConditionValue1 = slot.cndVal1;
        data.nConditionValue2 = slot.cndVal2;
        data.eSystemEffectType = slot.effect;
        data.nValue1 = slot.val1;
        data.nValue2 = slot.val2;
        data.nFilterIndex = slot.filter;
        data.nDuration = slot.duration;
        data.eSkillTargetType = static_cast<TargetType>(slot.target);
        data.nTargetCount = slot.targetCnt;
        data.nAICalculateType = slot.ai;
        data.nEffectDelayTime = timing ? timing->delay : kDefaultEffectDelay;
        // Only p1 carries a timing, and AddUnitTooltips picks its tooltip from it.
        data.eSystemEffectTimingType =
            plan.slot == MagicSlotId::p1
                ? DefinedOr(magic.p1Timing, UnitRepeatPassiveSystemEffectTimingType::None)
                : UnitRepeatPassiveSystemEffectTimingType::None;
        data.eRandomSeedType = plan.seed;
        ListOf(record, plan.slot).push_back(data);
    }
    return record;
}

void CardRecordIndex::AddSubToolTipInfoList(std::vector<std::int32_t>& list, std::int32_t toolTipIndex) {
    if (std::find(list.begin(), list.end(), toolTipIndex) == list.end())
        list.push_back(toolTipIndex);
}

std::int32_t CardRecordIndex::GetCardFilterValue(std::int32_t filterIndex,
                                                 const Table<CardFilterTable>* filters) {
    // Filter indexes start at 1; 0 or less means no filter and gives the value 0.
    if (filterIndex <= 0 || filters == nullptr)
        return 0;
    const CardFilterTable* filter = filters->Find(filterIndex);
    return filter ? filter->filterValue : 0;
}

std::string CardRecordIndex::GetCardDesc(std::int64_t cardIndex, const TextLookup& getText,
                                         const Table<CardFilterTable>* filters) const {
    if (cardIndex <= 0)
        return "";
    const CardWappingTable* record = Find(cardIndex);
    if (record == nullptr || record->table.desc <= 0)
        return "";

    // A missing effect gives a default entry, so the later groups keep their argument numbers.
    auto entry = [](const std::vector<SystemEffectData>& list, std::size_t i) {
        return i < list.size() ? list[i] : SystemEffectData{};
    };
    const std::array<SystemEffectData, 4> groups = {
        entry(record->lUnitSystemEffectData, 0),
        entry(record->lSelectCardMagicSystemEffectData, 0),
        entry(record->lUsedCardSystemEffectData, 0),
        entry(record->lUsedCardSystemEffectData, 1),
    };
    // Argument 0 plus four groups of ten. Group k fills 10k+1 to 10k+7 and the rest stay 0. For
    // example, nValue1 (v = 3) of the first used-card effect (k = 2) is argument 24.
    std::vector<GameCore::Utils::FormatArg> args(41, GameCore::Utils::FormatArg(0));
    for (std::size_t k = 0; k < groups.size(); ++k) {
        const SystemEffectData& e = groups[k];
        const std::int32_t values[] = {e.nTargetCount,     e.nConditionValue1,
                                       e.nConditionValue2, e.nValue1,
                                       e.nValue2,          GetCardFilterValue(e.nFilterIndex, filters),
                                       e.nDuration};
        for (std::size_t v = 0; v < std::size(values); ++v)
            args[10 * k + 1 + v] = GameCore::Utils::FormatArg(values[v]);
    }

    const std::string format = getText ? getText(record->table.desc) : std::string();
    // The format comes from text data, so it is checked against the 41 arguments first. A text
    // that fails shows its number instead, as in "String Error - 512" for desc 512.
    if (!CompositeFormatCheck::IsValid(format, args.size())) {
        return GameCore::Utils::Text::Format("String Error - {0}", record->table.desc);
    }
    return GameCore::Utils::Text::Format(format, std::span<const GameCore::Utils::FormatArg>(args));
}
