#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/ISystemEffectBattle.h"
#include "battle/InGameCommonVFXType.h"
#include "battle/RuntimeCard.h"
#include "battle/StatType.h"
#include "engine/core/SmallObjectPool.h"
#include "tables/SystemEffectData.h"

class BoardUnitBase;
class UnitBase;
namespace Duelframe {
class Player;
class RuntimeZone;
}  // namespace Duelframe

// The effect engine: resolves one effect record against the targets the battle found for it. It drops the
// targets whose condition fails, runs the one handler of the record's effect type and returns the seconds
// its presentation takes, which the caller waits before its next step. Handlers change the battle at once
// or defer steps to the battle's clock; they keep nothing between calls.
//
// Handlers are grouped by family over several sources: mana and cost, draw and deck, hand, grave and field,
// unit stats and damage, statuses.
class SystemEffect {
public:
    using UnitList = std::vector<UnitBase*>;

    static constexpr float systemEffect_AniTime_dispel = 2.0f;
    static constexpr float systemEffect_AniTime_statBuff = 2.0f;
    static constexpr float systemEffect_AniTime_Damage = 2.0f;
    static constexpr float systemEffect_AniTime_getCard = 1.0f;
    static constexpr float systemEffect_AniTime_summon = 2.0f;
    static constexpr float systemEffect_AniTime_manaStat = 2.0f;
    static constexpr float systemEffect_dalayAddTime = 0.15f;
    static constexpr float systemEffect_delayCopyTime = 0.25f;
    static constexpr float systemEffect_delayCreateTime = 0.1f;
    static constexpr float systemEffect_delayUseTime = 0.25f;
    static constexpr float systemEffect_delayMoveDelay = 0.12f;
    static constexpr float errorDelay = 0.5f;

    explicit SystemEffect(ISystemEffectBattle& battle) : mBattle(battle) {}

    // Removes from lTarget every target whose condition fails; 0 when none is left or the type has no
    // handler. lDefender may be null.
    float SystemEffect_Resolve(const RuntimeCardPtr& useCard, const SystemEffectData& data,
                               UnitBase* sAttacker, UnitList& lTarget, const UnitList* lDefender);

    // The dispatch table, for the battle's own checks.
    static bool HasHandler(SystemEffectType type);
    // "SystemEffect_" and the type name; empty for a type without a handler.
    static std::string_view GetHandlerName(SystemEffectType type);

    // Takes nValue1 attack and nValue2 hit points from the target card and gives what it took to the
    // attacker card; false when nothing was taken.
    static bool Drain(const SystemEffectData& data, const RuntimeCard& targetRuntimeCard,
                      const RuntimeCard* sAttacker);

    // Mana and cost.
    float SystemEffect_P_Mana_Add(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Mana_Sub(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Mana_Cell_Add(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Mana_Cell_Sub(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Mana_Cell_Add_Deadcount(const SystemEffectData& data, UnitList& lTarget,
                                                 const UnitList* lDefender);
    float SystemEffect_P_Mana_Cell_Sub_Deadcount(const SystemEffectData& data, UnitList& lTarget,
                                                 const UnitList* lDefender);
    float SystemEffect_P_Mana_Fix(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Card_Cost_Change(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Card_Cost_Down(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Card_Cost_Up(const SystemEffectData& data, UnitList& lTarget);

    // Draw and deck.
    float SystemEffect_P_Draw(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Draw_Search(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Draw_Equal(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Deck_Add(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Deck_To_Field(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Deck_Delete(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Deck_Copy_To_Hand(const SystemEffectData& data, UnitList& lTarget);

    // Hand.
    float SystemEffect_P_Hand_Add(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Hand_To_Deck(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Hand_To_Field(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Hand_Delete(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Hand_Copy(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Hand_Enhance(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_P_Hand_Quick(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                    UnitList& lTarget);
    float SystemEffect_P_Hand_Drain(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                    UnitList& lTarget);

    // Grave, field and summon.
    float SystemEffect_U_Grave_To_Hand(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                       UnitList& lTarget);
    float SystemEffect_U_Grave_To_Field(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                        UnitList& lTarget);
    float SystemEffect_U_Summon(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                UnitList& lTarget);
    float SystemEffect_U_Field_To_Hand(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Field_To_Deck(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Field_Copy(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Grave(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                               UnitList& lTarget);

    // Unit stats, damage and drain.
    float SystemEffect_U_Agi_Add(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Agi_Sub(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Atk_Add(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Atk_Sub(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Hp_Heal(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                 UnitList& lTarget);
    float SystemEffect_U_Dmg(const SystemEffectData& data, const RuntimeCardPtr& useCard, UnitList& lTarget);
    float SystemEffect_U_Dmg_Deadcount(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                       UnitList& lTarget, const UnitList* lDefender);
    float SystemEffect_U_Dmg_Mana(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                  UnitList& lTarget);
    float SystemEffect_U_Dmg_Self(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                  UnitList& lTarget);
    float SystemEffect_U_Dmg_Unitcount(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                       UnitList& lTarget);
    float SystemEffect_U_Dispel(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Hp_To_Atk(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Atk_To_Hp(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Hp_Change(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                   UnitList& lTarget);
    float SystemEffect_U_Atk_Change(const SystemEffectData& data, UnitList& lTarget);
    float SystemEffect_U_Drain(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                               UnitList& lTarget);

    // Statuses.
    float SystemEffect_U_Deadly_Attack(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                       UnitList& lTarget);
    float SystemEffect_U_Quick(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                               UnitList& lTarget);
    float SystemEffect_U_Growth(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                UnitList& lTarget);
    float SystemEffect_U_Poison(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                UnitList& lTarget);
    float SystemEffect_U_Stun(const SystemEffectData& data, const RuntimeCardPtr& useCard, UnitList& lTarget);
    float SystemEffect_U_Counter(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                 UnitList& lTarget);
    float SystemEffect_U_Confuse(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                 UnitList& lTarget);
    float SystemEffect_U_Immortal(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                  UnitList& lTarget);
    float SystemEffect_U_Silence(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                 UnitList& lTarget);
    // Given by the turn scheduler to a unit that has just entered the board, outside Resolve; returns 0.
    float SystemEffect_U_Sleep(BoardUnitBase& unit, std::int32_t duration);

private:
    // The wait of many handlers that had little or nothing to show.
    static constexpr float kShortWait = 0.3f;

    enum class CostChange { Set, Down, Up };
    enum class UnitStatChange { HpToAtk, AtkToHp, HpChange, AtkChange };
    struct Arguments;
    struct HandlerEntry;
    static const HandlerEntry* FindHandler(SystemEffectType type);

    // Shared steps of the handlers.
    // The target side itself for the value 1, the opposite side for any other value.
    Duelframe::Player* GetReceivingSide(Duelframe::Player& side, std::int32_t nValue1) const;
    // Index 0 in an empty deck, else the shared random value for that offset modulo the deck's count.
    std::int32_t GetRandomDeckPosition(const Duelframe::RuntimeZone& deck, RandomSeedType type,
                                       std::int32_t offset) const;
    std::vector<RuntimeCardPtr> PickCards(const SystemEffectData& data,
                                          const std::vector<RuntimeCardPtr>& cards, std::int32_t count) const;
    // A hidden view for the side, the card appended to its hand, revealed after the delay.
    void AddNewHandCard(Duelframe::Player& side, const RuntimeCardPtr& card, float revealDelay);
    bool PutHiddenHandCard(Duelframe::Player& side, const RuntimeCardPtr& card);
    // The effect plays at the card's view, which shows a moment later.
    void RevealHandCard(Duelframe::Player& side, const RuntimeCardPtr& card, InGameCommonVFXType effect);
    void RevealHandCardLater(Duelframe::Player& side, const RuntimeCardPtr& card, float delay,
                             InGameCommonVFXType effect);
    void ShowHandFullToast(const Duelframe::Player& side, float startDelay);
    void ShowAtTarget(InGameCommonVFXType aura, SystemEffectType type, const UnitBase& target);
    // The unit leaves the board for no grave: destroyed by an effect, or moved to a hand or deck.
    void MoveDead(BoardUnitBase& unit);
    static void MoveToOtherZone(BoardUnitBase& unit);

    float RaiseStat(const SystemEffectData& data, UnitList& lTarget, StatType stat, std::int32_t sign,
                    bool sidesToo);
    float DealDamage(const SystemEffectData& data, const RuntimeCardPtr& useCard, UnitList& lTarget,
                     std::int32_t amount, bool bOwnAttack);
    float AddManaSlotBuff(const SystemEffectData& data, UnitList& lTarget, StatType stat, std::int32_t value);
    float ChangeHandCost(const SystemEffectData& data, UnitList& lTarget, float initialWait,
                         CostChange change);
    float StrengthenHand(const SystemEffectData& data, const RuntimeCardPtr& useCard, UnitList& lTarget,
                         bool bQuick);
    float ChangeUnitStat(const SystemEffectData& data, const RuntimeCardPtr& useCard, UnitList& lTarget,
                         UnitStatChange change);
    float GiveStatus(const SystemEffectData& data, const RuntimeCardPtr& useCard, UnitList& lTarget,
                     StatType stat, std::int32_t value, InGameCommonVFXType aura);
    float ReturnUnits(const SystemEffectData& data, UnitList& lTarget, bool bToDeck);
    void DrawLater(Duelframe::Player& side, float delay, std::int32_t count);
    // Runs step(SystemEffect&) on the battle's clock. The step gets an engine of its own over the same
    // battle, so it does not depend on this object living on.
    template <class Step>
    void DeferStep(float delay, Step step) {
        mBattle.Defer(delay, engine::Pooled([effect = SystemEffect(mBattle),
                                             step = std::move(step)]() mutable { step(effect); }));
    }

    ISystemEffectBattle& mBattle;
};
