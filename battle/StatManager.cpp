/*
 * Keeps the stats of a card, unit or side in an ordered list, with a table of raw pointers by type
 * beside it for quick reads. Enlist and UnlistFrom keep list, table, buff count and cost revision
 * in step, so code that adds or drops a stat goes through them. Hit point changes run from AddHP
 * through AddStatValue, which clamps the base and raises the change event. Buffs are attached by
 * AddBuff, used up by SpendBuffs and taken off by DispelBuff. For a side, Init comes before the
 * first stat, since Enlist looks at the side card.
 */
#include "battle/StatManager.h"

#include <algorithm>

#include "battle/BattleTables.h"
#include "battle/BoardUnitBase.h"
#include "battle/IBattleFeedback.h"
#include "battle/PlayerInfo.h"
#include "battle/RuntimeCard.h"
#include "engine/core/SmallObjectPool.h"

using Duelframe::Modifier;
using Duelframe::Stat;
using Duelframe::StatPtr;

namespace {

constexpr std::int32_t kBuffStatMax = 999;

// A card without an owner belongs to no team here and gives false.
bool OwnerIsMyteam(const RuntimeCard& card) {
    const auto owner = card.GetOwnerPlayer();
    return owner && owner->isMyteam;
}

// Whether a change made with that card counts toward the local player's quests, when the card is a board
// unit's. Only asked while someone keeps the counts: the owner's and the card's handles are locked for it.
bool CountsForQuest(const StatManager& stats, const RuntimeCard* attackerCard) {
    // The order of the tests matters: the null test guards the dereference, and the silent test
    // comes before the two that lock handles.
    return attackerCard && !IBattleFeedback::IsSilent() && OwnerIsMyteam(*attackerCard) &&
           stats.checkUnitCard();
}

// The local team is the attacker's when its board unit or its owner side is on it.
bool AttackerIsMyteam(const RuntimeCard& card) {
    // A unit on the other team does not settle it: the owner is still asked, and either one is
    // enough.
    if (const BoardUnitBase* unit = card.ownerUnit.Get(); unit && unit->isMyteam) {
        return true;
    }
    return OwnerIsMyteam(card);
}

// As Stat::Create, but seen whole where a card's first stats are made: enlisting a stat just made is then
// known to find no modifiers and no holder counting its buffs.
StatPtr MakeNewStat(const StatManager::StatStart& start) {
    return std::allocate_shared<Stat>(engine::PoolAllocator<Stat>{}, static_cast<std::int32_t>(start.type),
                                      start.base, start.min, start.max);
}

// The effect's name with the signed amount on a second line: a poison hit of -3 puts "-3" under
// the name.
std::string EffectText(SystemEffectType type, std::int32_t amount) {
    return BattleTables::GetText(static_cast<std::int32_t>(type)) + "\n" + std::to_string(amount);
}

}  // namespace

std::shared_ptr<StatManager> StatManager::Create() {
    return std::allocate_shared<StatManager>(engine::PoolAllocator<StatManager>{});
}

StatManager::~StatManager() {
    // A stat that goes with this manager takes its count along; only one held elsewhere must stop keeping it.
    for (const StatPtr& stat : mStats) {
        if (stat.use_count() > 1) {
            // The stat was given the address of mStatsWithBuffs, which dies with this manager, so
            // a stat that lives on must not write there.
            stat->StopCountingBuffedIn(&mStatsWithBuffs);
        }
    }
}

inline void StatManager::UnlistFrom(std::size_t first) {
    // Asked while the table is still filled, and of the whole list: the revision also advances
    // when the cost stat stands before `first` and stays listed.
    if (const Stat* cost = FindStat(StatType::MANA_COST); cost && cost->CountsAsCardCost()) {
        Duelframe::CardCostRevision::Advance();
    }
    // Each stat is in the table under its own type: clearing that entry takes it out.
    for (std::size_t place = first; place < mStats.size(); ++place) {
        Stat& stat = *mStats[place];
        stat.StopCountingBuffedIn(&mStatsWithBuffs);
        mStatByType[static_cast<std::size_t>(stat.statId)] = nullptr;
    }
}

// mRuntimeCard is only a weak reference, so mSideCard is what keeps the side's card alive. Its
// presence also tells Enlist that this manager belongs to a side, so a cost stat added before this
// call would be treated as a card's cost.
void StatManager::Init(bool myteam, const std::shared_ptr<Duelframe::PlayerInfo>& playerInfo) {
    isMyteam = myteam;
    mSideCard = RuntimeCard::Create();
    mSideCard->ownerPlayer = playerInfo;
    if (playerInfo) {
        mSideCard->cardIndex = playerInfo->cardIndex;
    }
    mRuntimeCard = mSideCard;
}

void StatManager::AddStat(StatPtr stat) {
    if (!stat || !IsDefinedStatType(stat->statId) || FindStat(static_cast<StatType>(stat->statId))) {
        return;
    }
    // Enlisted under the index it is about to get: the size before the push is the new stat's
    // place.
    Enlist(*stat, mStats.size());
    mStats.push_back(std::move(stat));
}

// Does no checking of its own: the type must be a defined one, as it indexes both tables directly,
// and `place` must be where the stat stands, or will stand, in mStats.
void StatManager::Enlist(Stat& stat, std::size_t place, bool countCostMove) {
    if (mSideCard) {
        // A side's cost stat is its mana: no card's cost.
        stat.LeaveOutOfCardCosts();
    }
    if (countCostMove && stat.CountsAsCardCost()) {
        Duelframe::CardCostRevision::Advance();
    }
    if (!stat.CountBuffedIn(&mStatsWithBuffs)) {
        // With the flag set, mStatsWithBuffs can be 0 while a stat here carries a buff, so
        // SpendBuffTurn then walks the list whatever the count says.
        mBuffsUncounted = true;
    }
    const auto id = static_cast<std::size_t>(stat.statId);
    mStatByType[id] = &stat;
    // At most one stat a type: a place always fits.
    mPlaceByType[id] = static_cast<std::uint8_t>(place);
}

StatPtr StatManager::StatStart::Make() const {
    return Stat::Create(static_cast<std::int32_t>(type), base, min, max);
}

void StatManager::RenewPresentStats(std::span<const StatStart> starts) {
    // Mostly a card's first stats still lead its list in their order, any buff stats after them: those
    // keep their type table entries, and only the ones after leave the table.
    UnlistFrom(LeadsWith(starts) ? starts.size() : 0);
    if (mStats.size() > starts.size()) {
        mStats.erase(mStats.begin() + static_cast<std::ptrdiff_t>(starts.size()), mStats.end());
    }
    mStats.reserve(starts.size());
    for (std::size_t place = 0; place < starts.size(); ++place) {
        const StatStart& start = starts[place];
        const auto id = static_cast<std::int32_t>(start.type);
        // The list was shorter than the starts: from here on each start is appended as a new stat.
        if (place == mStats.size()) {
            mStats.push_back(start.Make());
        } else if (StatPtr& held = mStats[place];
                   held->statId == id && Stat::CanRenew(held, &mStatsWithBuffs)) {
            held->Renew(id, start.base, start.min, start.max);
        } else {
            // When the list leads with the starts, UnlistFrom passed this stat over, so its
            // counting is stopped here before the pointer to it is replaced.
            held->StopCountingBuffedIn(&mStatsWithBuffs);
            held = start.Make();
        }
        Enlist(*mStats[place], place);
    }
    // Every stat left is fresh, without modifiers, and counted here.
    mStatsWithBuffs = 0;
    mBuffsUncounted = false;
}

// Compares only as far as both lists reach, so a shorter list can still lead: ATK, HP leads with
// ATK, HP, AGI. An empty list or empty starts give true.
bool StatManager::LeadsWith(std::span<const StatStart> starts) const {
    const std::size_t count = std::min(starts.size(), mStats.size());
    for (std::size_t place = 0; place < count; ++place) {
        if (mStats[place]->statId != static_cast<std::int32_t>(starts[place].type)) {
            return false;
        }
    }
    return true;
}

void StatManager::AddNewStats(std::span<const StatStart> starts, std::size_t room) {
    // A card's first stats: nothing to stop counting, clear or renew.
    mStats.reserve(room);
    for (const StatStart& start : starts) {
        Stat& stat = *mStats.emplace_back(MakeNewStat(start));
        Enlist(stat, mStats.size() - 1, false);
    }
}

StatPtr StatManager::GetStat(StatType type) const {
    // The place table is not cleared when a stat leaves, so an absent type may still have an old
    // place there. The pointer table decides whether that place may be read.
    if (!FindStat(type)) {
        return nullptr;
    }
    return mStats[mPlaceByType[static_cast<std::size_t>(type)]];
}

void StatManager::ResetStat() {
    // Before the clear, as it finds the stats to unlist through mStats.
    UnlistFrom(0);
    mStats.clear();
    mStatsWithBuffs = 0;
    mBuffsUncounted = false;
}

// The sum is made in 64 bits, so a large change cannot overflow before it is clamped. With base 5
// and bounds 0 to 10, adding 8 sets 10 and returns 5; adding -8 sets 0 and also returns 5. The
// caller gets a size without a direction and has to know the sign it asked for.
std::int32_t StatManager::AddStatValue(StatType addStatType, std::int32_t nValue) {
    Stat* const found = FindStat(addStatType);
    if (!found) {
        return 0;
    }
    const std::int64_t base = found->GetBaseValue();
    const std::int64_t wanted = base + nValue;
    std::int64_t newBase = wanted;
    std::int64_t applied = nValue < 0 ? -static_cast<std::int64_t>(nValue) : nValue;
    if (wanted > found->maxValue) {
        newBase = found->maxValue;
        applied = found->maxValue - base;
    } else if (wanted < found->minValue) {
        newBase = found->minValue;
        applied = base - found->minValue;
    }
    if (!found->onValueChanged.HasSubscribers()) {
        // No one to tell: nothing is raised, so nothing can let the stat go while it is set.
        found->SetBaseValue(static_cast<std::int32_t>(newBase));
        return static_cast<std::int32_t>(applied);
    }
    // Held while the events run: they may reset this manager, and the second one is still raised on this
    // stat.
    const StatPtr stat = GetStat(addStatType);
    // Subscribers are told effective values, modifiers included, so the old one must be read
    // before the base is set.
    const std::int32_t before = stat->GetEffectiveValue();
    stat->SetBaseValue(static_cast<std::int32_t>(newBase));
    // Asked again because setting the base may itself have run code that changed the subscribers.
    if (stat->onValueChanged.HasSubscribers()) {
        stat->onValueChanged.Raise(before, stat->GetEffectiveValue());
    }
    return static_cast<std::int32_t>(applied);
}

void StatManager::SetStatValue(const StatPtr& changeStat, std::int32_t nValue, std::int32_t nMinValue) {
    if (!changeStat) {
        return;
    }
    // The lower bound is applied last, so it wins if it is above the maximum. A value of 50 with
    // maximum 30 and lower bound 0 becomes 30.
    changeStat->SetBaseValue(std::max(std::min(nValue, changeStat->maxValue), nMinValue));
}

template <class MakeText>
void StatManager::ShowText(UIFXAnimationType type, MakeText&& makeText) const {
    // The text is made only for someone to show it: a headless battle shows none.
    if (IBattleFeedback::IsSilent()) {
        return;
    }
    // When the card is gone nothing is shown and makeText is not called; otherwise the lock keeps
    // the card alive during the call.
    if (const auto card = mRuntimeCard.lock()) {
        IBattleFeedback::Current().ShowStageTextEffect(type, makeText(), *card);
    }
}

std::int32_t StatManager::AddHP(const RuntimeCard* attackerCard, std::int32_t nAddHP,
                                SystemEffectType eSystemEffectType) {
    IBattleFeedback& feedback = IBattleFeedback::Current();
    if (nAddHP > 0) {
        // The quest count and the result use the hit points really gained, the floating text the
        // amount asked for: healing 5 at 28 of 30 counts and returns 2 but shows 5.
        const std::int32_t applied = AddStatValue(StatType::HP, nAddHP);
        if (isMyteam && CountsForQuest(*this, attackerCard)) {
            feedback.UpdateQuestCompleteCountData(QuestSubType::heal, 0, 0, applied);
        }
        if (eSystemEffectType == SystemEffectType::U_Growth) {
            ShowText(UIFXAnimationType::Growth, [&] { return EffectText(eSystemEffectType, nAddHP); });
        } else {
            ShowText(UIFXAnimationType::Heal, [&] { return std::to_string(nAddHP); });
        }
        return applied;
    }
    if (nAddHP == 0) {
        return 0;
    }
    // The shield takes the hit first and HP only what is left. For -5 against a shield of 3,
    // absorbed is 3, rest is -2 and 2 hit points are lost. Without a shield stat, absorbed is 0
    // and HP takes it all.
    const std::int32_t absorbed = AddStatValue(StatType::Player_ShieldHP, nAddHP);
    const std::int32_t rest = nAddHP + absorbed;
    // The cap at 0 keeps damage from ever turning into healing. A fully absorbed hit still goes
    // through with 0, so subscribers of HP are called for it too.
    const std::int32_t lost = AddStatValue(StatType::HP, std::min(rest, 0));
    // Damage counts when it lands on the other team, healing above when it lands on the local one;
    // in both cases the acting card's owner must be local.
    if (!isMyteam && CountsForQuest(*this, attackerCard)) {
        feedback.UpdateQuestCompleteCountData(QuestSubType::dmg, 0, 0, lost);
    }
    switch (eSystemEffectType) {
        case SystemEffectType::U_Counter:
            ShowText(isMyteam ? UIFXAnimationType::MyTeam_CounterDamage
                              : UIFXAnimationType::OtherTeam_CounterDamage,
                     [&] { return EffectText(eSystemEffectType, nAddHP); });
            break;
        case SystemEffectType::U_Poison:
            ShowText(UIFXAnimationType::Poison, [&] { return EffectText(eSystemEffectType, nAddHP); });
            break;
        default:
            ShowText(UIFXAnimationType::Damage, [&] { return std::to_string(nAddHP); });
            break;
    }
    return lost;
}

std::int32_t StatManager::SetHP(const RuntimeCard* attackerCard, std::int32_t nHP) {
    // Read before the modifiers go, since they are part of the effective value. At an effective 7
    // without a shield, setting 10 reports a gain of 3.
    const std::int32_t current = GetHp();
    RemoveStatModifierAll(StatType::HP);
    SetStatValue(GetStat(StatType::HP), nHP, 0);
    const bool countable = CountsForQuest(*this, attackerCard);
    if (nHP > current) {
        const std::int32_t gained = nHP - current;
        if (countable && isMyteam) {
            IBattleFeedback::Current().UpdateQuestCompleteCountData(QuestSubType::heal, 0, 0, gained);
        }
        return gained;
    }
    if (nHP < current) {
        const std::int32_t lost = current - nHP;
        if (countable && !isMyteam) {
            IBattleFeedback::Current().UpdateQuestCompleteCountData(QuestSubType::dmg, 0, 0, lost);
        }
        return lost;
    }
    return 0;
}

std::int32_t StatManager::AddPlayerShiledHP(std::int32_t nAddShiledHP) {
    return nAddShiledHP == 0 ? 0 : AddStatValue(StatType::Player_ShieldHP, nAddShiledHP);
}

void StatManager::AddBuff(StatType eStatType, const Modifier& modifier, const RuntimeCard* sAttackerRunCard,
                          bool bChangeCondtion_Duration) {
    StatPtr stat = GetStat(eStatType);
    // A stat created here stays in the list after its buffs are gone, until the stats are reset or
    // renewed.
    if (!stat) {
        const auto id = static_cast<std::int32_t>(eStatType);
        if (!IsDefinedStatType(id)) {
            return;
        }
        // Absent, so AddStat's look-up would find nothing: the new stat is listed straight away.
        stat = Stat::Create(id, 0, 0, kBuffStatMax);
        Enlist(*stat, mStats.size());
        mStats.push_back(stat);
    }
    if (sAttackerRunCard) {
        // Counted are temporary modifiers put on by the local team, except those with the Attack
        // timing.
        if (!IBattleFeedback::IsSilent() && AttackerIsMyteam(*sAttackerRunCard) && !modifier.IsPermanent() &&
            modifier.eSystemEffectTimingType != UnitRepeatPassiveSystemEffectTimingType::Attack) {
            IBattleFeedback::Current().UpdateQuestCompleteCountData(
                QuestSubType::buffApply, static_cast<std::int64_t>(modifier.eSystemEffectType), 0, 1);
        }
        const auto text = [&] {
            return BattleTables::GetText(static_cast<std::int32_t>(modifier.eSystemEffectType));
        };
        switch (modifier.eSystemEffectType) {
            case SystemEffectType::U_Poison:
            case SystemEffectType::U_Stun:
            case SystemEffectType::U_Confuse:
            case SystemEffectType::U_Silence:
                ShowText(UIFXAnimationType::AddDebuff, text);
                break;
            case SystemEffectType::U_Growth:
            case SystemEffectType::U_Counter:
            case SystemEffectType::U_Immortal:
            case SystemEffectType::U_Quick:
            case SystemEffectType::U_Deadly_Attack:
                ShowText(UIFXAnimationType::AddBuff, text);
                break;
            default:
                break;
        }
    }
    stat->AddModifier(modifier, bChangeCondtion_Duration);
    if (modifier.eSystemEffectType == SystemEffectType::U_Silence) {
        // After AddModifier, so that the redraw sees the silence if the stat accepted it.
        if (const auto card = mRuntimeCard.lock(); card && card->ownerUnit) {
            card->ownerUnit->DrawPassiveUI();
        }
    }
}

bool StatManager::SpendBuffs(BuffDecreaseTimingType eDecreaseTimingType) {
    // A stat without modifiers has nothing to spend and raises nothing. Stats before the first with a
    // modifier are passed over, as no handler can have run before it.
    const auto first = std::find_if(mStats.begin(), mStats.end(),
                                    [](const StatPtr& stat) { return !stat->GetModifiers().empty(); });
    // Can happen although SpendBuffTurn let the call through: with mBuffsUncounted set it cannot
    // tell that there are no buffs.
    if (first == mStats.end()) {
        return false;
    }
    const StatList stats(first, mStats.end());
    bool spent = false;
    for (const StatPtr& stat : stats) {
        // The call stands left of the `||` so that each stat spends its turn; the other way round,
        // the first success would skip the rest.
        spent = stat->SpendBuffTurn(eDecreaseTimingType) || spent;
    }
    if (spent) {
        if (const auto card = mRuntimeCard.lock(); card && card->ownerUnit) {
            card->ownerUnit->DrawBuffUI();
        }
    }
    return spent;
}

// nParam2 is the limit for the whole list, used up in list order. With a limit of 2 and one match
// in the first stat, the second stat is asked for at most one more. A limit of 0 or less removes
// nothing.
std::int32_t StatManager::DispelBuff(std::int32_t nParam1, std::int32_t nParam2) {
    const auto selects = [nParam1](const Modifier& modifier) {
        if (nParam1 == 3) {
            return true;
        }
        return nParam1 == 2 ? !modifier.isGood : modifier.isGood;
    };
    std::int32_t removed = 0;
    for (const StatPtr& stat : mStats) {
        if (removed >= nParam2) {
            break;
        }
        removed += stat->RemoveBuffs(selects, nParam2 - removed);
    }
    return removed;
}

std::int32_t StatManager::GetBuffCount(bool bAll, bool isGood) const {
    std::int32_t count = 0;
    for (const StatPtr& stat : mStats) {
        count += stat->GetBuffCount(bAll, isGood);
    }
    return count;
}

const Modifier* StatManager::FindBuff(std::int32_t nBuffIndex) const {
    // Checked before the cast below, so a stat is only asked for a defined effect type.
    if (!IsDefinedEnumValue<SystemEffectType>(nBuffIndex)) {
        return nullptr;
    }
    for (const StatPtr& stat : mStats) {
        if (const Modifier* buff = stat->FindBuff(static_cast<SystemEffectType>(nBuffIndex))) {
            return buff;
        }
    }
    return nullptr;
}

// Returns copies, which stay usable after the stats change. Permanent modifiers are left out.
std::vector<Modifier> StatManager::GetAllBuff() const {
    std::vector<Modifier> buffs;
    for (const StatPtr& stat : mStats) {
        for (const Modifier& modifier : stat->GetModifiers()) {
            if (!modifier.IsPermanent()) {
                buffs.push_back(modifier);
            }
        }
    }
    return buffs;
}

void StatManager::RemoveStatModifierAll(StatType type) {
    if (Stat* stat = FindStat(type)) {
        stat->RemoveModifierAll();
    }
}

bool StatManager::TransferStat(StatType downStatType, StatType upStatType, std::int32_t minDownStatValue) {
    const StatPtr down = GetStat(downStatType);
    if (!down) {
        return false;
    }
    down->RemoveModifierAll();
    const StatPtr up = GetStat(upStatType);
    if (!up) {
        // Without an up stat the result is still true: the down stat has lost its modifiers, but
        // no base value moves.
        return true;
    }
    const std::int32_t before = down->GetBaseValue();
    // The down stat keeps at most minDownStatValue but at least 1, and the difference moves up.
    // With bases 6 and 4 and a minimum of 2, down becomes 2 and up becomes 8, or its maximum if
    // that is lower.
    down->SetBaseValue(std::max(std::min(minDownStatValue, before), 1));
    const std::int64_t raised =
        static_cast<std::int64_t>(up->GetBaseValue()) + (before - down->GetBaseValue());
    up->SetBaseValue(
        static_cast<std::int32_t>(std::max<std::int64_t>(std::min<std::int64_t>(raised, up->maxValue), 1)));
    return true;
}

std::shared_ptr<StatManager> StatManager::Clone() const {
    auto copy = Create();
    copy->ReserveStats(mStats.size());
    for (const StatPtr& stat : mStats) {
        // Through AddStat, so that the copy fills its own type table and buff count instead of
        // sharing this manager's.
        copy->AddStat(stat->Clone());
    }
    return copy;
}

// False too once the card itself is gone.
bool StatManager::checkUnitCard() const {
    const auto card = mRuntimeCard.lock();
    return card && card->ownerUnit;
}
