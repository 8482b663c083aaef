/*
 * Carries out one card effect on a list of targets: conditions thin the list, the effect type
 * selects a handler from a table, and the handler's wait time goes back to the caller. The other
 * methods are steps for handlers to share, such as draining stats, picking cards, putting cards
 * into a hand and taking units off the board. Steps that happen later are deferred with a
 * reference to the player that is looked up again when they run, so a side that has gone by then
 * is passed over.
 */
#include "battle/SystemEffect.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "battle/BattleTables.h"
#include "battle/EffectTargetKinds.h"
#include "battle/IBattleFeedback.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/RandomSyncReader.h"
#include "battle/SystemEffectCondition.h"
#include "battle/SystemEffectFilter.h"
#include "engine/core/SmallObjectPool.h"
#include "tables/EnumNames.h"

using Duelframe::Player;
using Duelframe::RuntimeZone;

// Holds references into the caller's data, so it is good only while SystemEffect_Resolve runs. A
// handler that defers work has to copy what the later step needs.
struct SystemEffect::Arguments {
    const SystemEffectData& data;
    const RuntimeCardPtr& useCard;
    UnitList& lTarget;
    const UnitList* lDefender;
};

// `run` is a plain function pointer: the lambdas of the table capture nothing and get the effect
// and its arguments passed in. This lets handlers with different parameter lists stand in one
// table.
struct SystemEffect::HandlerEntry {
    SystemEffectType type;
    std::string_view name;
    float (*run)(SystemEffect& effect, const Arguments& arguments);
};

// One entry per effect type with a handler; the argument list names what the handler takes.
#define SYSTEM_EFFECT_HANDLER(type, ...)                                                           \
    HandlerEntry {                                                                                 \
        SystemEffectType::type, "SystemEffect_" #type,                                             \
            [](SystemEffect& e, const Arguments& a) { return e.SystemEffect_##type(__VA_ARGS__); } \
    }

// Both the handler list and its index are made on the first call and kept, so the returned pointer
// stays valid. A new effect needs only its line in the list, as the index is worked out from it.
// Were the lowest handled type 10 and the highest 14, there would be 5 slots, with type 12 in slot
// 2.
const SystemEffect::HandlerEntry* SystemEffect::FindHandler(SystemEffectType type) {
    static const HandlerEntry kHandlers[] = {
        SYSTEM_EFFECT_HANDLER(P_Mana_Add, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Mana_Sub, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Mana_Cell_Add, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Mana_Cell_Sub, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Mana_Cell_Add_Deadcount, a.data, a.lTarget, a.lDefender),
        SYSTEM_EFFECT_HANDLER(P_Mana_Cell_Sub_Deadcount, a.data, a.lTarget, a.lDefender),
        SYSTEM_EFFECT_HANDLER(P_Mana_Fix, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Card_Cost_Change, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Card_Cost_Down, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Card_Cost_Up, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Draw, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Draw_Search, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Deck_Add, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Deck_To_Field, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Deck_Delete, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Deck_Copy_To_Hand, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Hand_Add, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Hand_To_Deck, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Hand_To_Field, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Hand_Delete, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Hand_Copy, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Hand_Enhance, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Hand_Quick, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Hand_Drain, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Grave_To_Hand, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Grave_To_Field, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Atk_Add, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Atk_Sub, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Hp_Heal, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Dmg, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Dmg_Deadcount, a.data, a.useCard, a.lTarget, a.lDefender),
        SYSTEM_EFFECT_HANDLER(U_Dmg_Mana, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Dmg_Self, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Dmg_Unitcount, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Dispel, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Deadly_Attack, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Hp_To_Atk, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Atk_To_Hp, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Hp_Change, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Atk_Change, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Quick, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Drain, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Summon, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Field_To_Hand, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Field_To_Deck, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Field_Copy, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Grave, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Growth, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Poison, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Stun, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Counter, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Confuse, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Immortal, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Silence, a.data, a.useCard, a.lTarget),
        SYSTEM_EFFECT_HANDLER(P_Draw_Equal, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Agi_Add, a.data, a.lTarget),
        SYSTEM_EFFECT_HANDLER(U_Agi_Sub, a.data, a.lTarget),
    };
    // Every resolution asks: one slot per type value between the lowest and the highest handled one, in
    // place of a walk over the list.
    struct Slots {
        std::int32_t first = 0;
        std::vector<const HandlerEntry*> entries;
    };
    static const Slots kSlots = [] {
        const auto [lowest, highest] = std::minmax_element(
            std::begin(kHandlers), std::end(kHandlers),
            [](const HandlerEntry& left, const HandlerEntry& right) { return left.type < right.type; });
        Slots slots;
        slots.first = static_cast<std::int32_t>(lowest->type);
        // The new slots start out null, so a type inside the range that has no handler is answered
        // like one outside it.
        slots.entries.resize(
            static_cast<std::size_t>(static_cast<std::int32_t>(highest->type) - slots.first) + 1);
        for (const HandlerEntry& entry : kHandlers) {
            const HandlerEntry*& slot =
                slots.entries[static_cast<std::size_t>(static_cast<std::int32_t>(entry.type) - slots.first)];
            // The first entry wins should a type be listed twice.
            if (!slot) {
                slot = &entry;
            }
        }
        return slots;
    }();
    // Widened to 64 bits before subtracting, so no type value can overflow and pass the range test
    // by accident.
    const std::int64_t offset = static_cast<std::int64_t>(static_cast<std::int32_t>(type)) - kSlots.first;
    if (offset < 0 || offset >= static_cast<std::int64_t>(kSlots.entries.size())) {
        return nullptr;
    }
    return kSlots.entries[static_cast<std::size_t>(offset)];
}

#undef SYSTEM_EFFECT_HANDLER

bool SystemEffect::HasHandler(SystemEffectType type) {
    return FindHandler(type) != nullptr;
}

// The view points at a string literal and stays valid; it is empty for a type without a handler.
std::string_view SystemEffect::GetHandlerName(SystemEffectType type) {
    const HandlerEntry* entry = FindHandler(type);
    return entry ? entry->name : std::string_view();
}

// The caller's target list is itself cut down to the targets that passed, even when no handler is
// found afterwards. The result is the handler's wait, or 0 when there is no card, no target left
// or no handler.
float SystemEffect::SystemEffect_Resolve(const RuntimeCardPtr& useCard, const SystemEffectData& data,
                                         UnitBase* sAttacker, UnitList& lTarget, const UnitList* lDefender) {
    if (!useCard || lTarget.empty()) {
        return 0;
    }
    // Every condition is read before anything changes. An empty entry is no target.
    engine::PooledVector<char> passed;
    passed.reserve(lTarget.size());
    for (const UnitBase* target : lTarget) {
        // The null test comes first, so CheckCondition is never given an empty target.
        passed.push_back(target && SystemEffectCondition::CheckCondition(data, sAttacker, target, lDefender));
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lTarget.size(); ++i) {
        if (passed[i]) {
            // Moves the survivors forward in their order. `kept` never gets ahead of `i`, so no
            // unread entry is overwritten: A, B, C with B failing becomes A, C.
            lTarget[kept++] = lTarget[i];
        }
    }
    lTarget.resize(kept);
    if (lTarget.empty()) {
        return 0;
    }
    const HandlerEntry* handler = FindHandler(data.eSystemEffectType);
    if (!handler) {
        return 0;
    }
    const float wait = handler->run(*this, Arguments{data, useCard, lTarget, lDefender});
    // A handler that reports no wait gets no redraw of the buff display from here.
    if (wait > 0) {
        mBattle.DrawAllUnitBuffUI();
    }
    return wait;
}

// nValue1 is the attack to drain and nValue2 the hit points; 0 or less leaves that part out.
// Without an attacker the target still loses both and no one gains. The result says that a drain
// was carried out, not that anything was taken: it is true even if the target had nothing to give.
bool SystemEffect::Drain(const SystemEffectData& data, const RuntimeCard& targetRuntimeCard,
                         const RuntimeCard* sAttacker) {
    // Held: a lethal drain resets the target card's stats while they are being read.
    const std::shared_ptr<StatManager> target = targetRuntimeCard.statManager;
    bool drained = false;
    if (data.nValue1 > 0 && target) {
        // The attacker gains what was really taken, not what was asked: draining 5 from an attack
        // of 3 with minimum 0 moves 3.
        const std::int32_t taken = target->AddStatValue(StatType::ATK, -data.nValue1);
        if (sAttacker) {
            sAttacker->GetStatManager().AddStatValue(StatType::ATK, taken);
        }
        drained = true;
    }
    if (data.nValue2 > 0 && target) {
        // Shield points lost are not in the result, so they heal no one: a drain of 5 against a
        // shield of 3 gives the attacker at most 2.
        const std::int32_t lost = target->AddHP(sAttacker, -data.nValue2, SystemEffectType::none);
        if (sAttacker) {
            sAttacker->GetStatManager().AddHP(sAttacker, lost, SystemEffectType::none);
        }
        drained = true;
    }
    // After both parts, so that draining attack and hit points together shows one text.
    if (drained && sAttacker) {
        IBattleFeedback::Current().ShowStageTextEffect(
            UIFXAnimationType::TriggerBuff,
            BattleTables::GetText(static_cast<std::int32_t>(SystemEffectType::U_Drain)), *sAttacker);
    }
    return drained;
}

// Only the value 1 means the given side itself; any other value means its opponent.
Player* SystemEffect::GetReceivingSide(Player& side, std::int32_t nValue1) const {
    return nValue1 == 1 ? &side : mBattle.GetOponentPlayer(side.playerInfo.get());
}

// An empty deck gives 0 without reading a random value. That 0 is no valid position, so the caller
// has to know whether the deck holds cards.
std::int32_t SystemEffect::GetRandomDeckPosition(const RuntimeZone& deck, RandomSeedType type,
                                                 std::int32_t offset) const {
    const auto count = static_cast<std::int32_t>(deck.GetCards().size());
    if (count == 0) {
        return 0;
    }
    const std::int32_t value = mBattle.GetRandomSync().GetRandomSeedValue(type, offset, 0);
    // The remainder of a negative value is negative in C++, so the count is added and the
    // remainder taken again. For 5 cards, -7 gives -2, then 3; 7 gives 2 and stays 2.
    return ((value % count) + count) % count;
}

// Draws on the same random reader as GetRandomDeckPosition.
std::vector<RuntimeCardPtr> SystemEffect::PickCards(const SystemEffectData& data,
                                                    const std::vector<RuntimeCardPtr>& cards,
                                                    std::int32_t count) const {
    return SystemEffectFilter::GetFilterCardList(data, cards, count, mBattle.GetRandomSync());
}

// The card is in the hand's list at once and only its showing waits. If it could not be put there,
// no reveal is scheduled.
void SystemEffect::AddNewHandCard(Player& side, const RuntimeCardPtr& card, float revealDelay) {
    if (PutHiddenHandCard(side, card)) {
        RevealHandCardLater(side, card, revealDelay, InGameCommonVFXType::CREATE_CARD);
    }
}

// False means that there was no hand zone or no card, and that nothing was changed.
bool SystemEffect::PutHiddenHandCard(Player& side, const RuntimeCardPtr& card) {
    RuntimeZone* hand = side.GetZone(CardZoneType::Hand);
    if (!hand || !card) {
        return false;
    }
    // The view has to be made before SetNumCards announces the new count.
    side.CreateHandCardbyMagic(card, false);
    // Straight into the list: the view exists already, so the zone announces only its new count.
    hand->GetCards().push_back(card);
    hand->SetNumCards(static_cast<std::int32_t>(hand->GetCards().size()));
    return true;
}

void SystemEffect::RevealHandCardLater(Player& side, const RuntimeCardPtr& card, float delay,
                                       InGameCommonVFXType effect) {
    // The step keeps its own pointer to the card, but only a reference to the side, which may be
    // empty when the delay is over.
    DeferStep(delay, [sideRef = engine::Ref<Player>(&side), card, effect](SystemEffect& self) {
        if (Player* owner = sideRef.Get()) {
            self.RevealHandCard(*owner, card, effect);
        }
    });
}

// Dereferences the card, so it must not be null; on the way through AddNewHandCard,
// PutHiddenHandCard has already turned a null card away.
void SystemEffect::RevealHandCard(Player& side, const RuntimeCardPtr& card, InGameCommonVFXType effect) {
    mBattle.GetPresenter().ShowHandCardEffect(effect, side, *card);
    // The effect starts first and the card becomes visible a moment later, after 0.1 adjusted by
    // the battle's mode. The side is looked up once more, as it may go during this second wait.
    DeferStep(mBattle.CalcurateModeDelay(0.1f, false),
              [sideRef = engine::Ref<Player>(&side), card](SystemEffect& self) {
                  if (const Player* shown = sideRef.Get()) {
                      self.mBattle.GetPresenter().SetHandCardVisible(*shown, *card);
                  }
              });
}

void SystemEffect::ShowHandFullToast(const Player& side, float startDelay) {
    const std::int32_t textId = side.isMyteam ? Player::kHandFullLocalText : Player::kHandFullOtherText;
    mBattle.GetPresenter().OpenStageToast(BattleTables::GetText(textId), side.isMyteam, startDelay, 1.0f);
}

void SystemEffect::ShowAtTarget(InGameCommonVFXType aura, SystemEffectType type, const UnitBase& target) {
    ISystemEffectPresenter& presenter = mBattle.GetPresenter();
    presenter.ShowEffect(aura, target);
    presenter.ShowBuffIconEffect(type, target);
}

// Marks the unit dead in any case, then takes its card off the owner's board if owner, card and
// board are all there. No destination zone is chosen here.
void SystemEffect::MoveToOtherZone(BoardUnitBase& unit) {
    unit.MarkDead();
    // A copy of the pointer, so the card stays alive while the board drops it, even if the unit
    // lets go of it.
    const RuntimeCardPtr card = unit.runtimeCard;
    if (Player* owner = unit.ownerPlayer.Get(); owner && card) {
        if (RuntimeZone* board = owner->GetZone(CardZoneType::Board)) {
            board->RemoveCard(card, false);
        }
    }
}

void SystemEffect::MoveDead(BoardUnitBase& unit) {
    // Read before the move, so the count goes by the team the unit was on while it stood on the
    // board.
    const bool enemy = !unit.isMyteam;
    // Shown while the unit is still on the board, before MoveToOtherZone takes it off.
    mBattle.GetPresenter().ShowEffect(InGameCommonVFXType::REMOVE_UNIT_CHIP, unit);
    MoveToOtherZone(unit);
    // Only units of the other team count as destroyed, one for each call.
    if (enemy) {
        IBattleFeedback::Current().UpdateQuestCompleteCountData(QuestSubType::destroy, 0, 0, 1);
    }
}

// Goes to Defer directly instead of DeferStep, as the step uses nothing of this effect: it carries
// just the side's reference and the count. If the side is gone when the delay ends, no card is
// drawn.
void SystemEffect::DrawLater(Player& side, float delay, std::int32_t count) {
    mBattle.Defer(delay, engine::Pooled([sideRef = engine::Ref<Player>(&side), count] {
                      if (Player* drawer = sideRef.Get()) {
                          drawer->CallStartingCardOnHandZone(count, false, 0.0f, 0.1f,
                                                             CardZoneType::GetCard_Ani_Postion);
                      }
                  }));
}
