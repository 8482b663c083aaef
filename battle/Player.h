#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "battle/BoardUnitBase.h"
#include "battle/IBattleHost.h"
#include "battle/IPlayerView.h"
#include "battle/PlayerInfo.h"
#include "battle/UnitBase.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SmallObjectPool.h"
#include "net/CardData.h"
#include "tables/CardWappingTable.h"
#include "tables/EffectDirectionTable.h"

class BoardUnit;
class UnitBase;
struct BoardSlot;

namespace Duelframe {

// One battle side: a turn object that owns the side's identity and zones, its hit points, mana, agility and
// shield, its row of mana slots, its deck and hand, and the units on its board.
class Player : public UnitBase {
public:
    Player* AsPlayer() override { return this; }
    const Player* AsPlayer() const override { return this; }

    // The waits of a draw routine, in seconds before the driver's mode delay.
    struct DrawTiming {
        float startDelay = 0;
        float interval = 0;
    };
    static constexpr DrawTiming kStartingHandDraw{0.3f, 0.2f};
    static constexpr DrawTiming kTurnDraw{0.0f, 0.1f};
    static constexpr float kToastDelayPerPick = 0.5f;
    static constexpr float kToastDuration = 1.0f;
    static constexpr float kBurnEffectInterval = 0.5f;

    static constexpr std::int32_t kEmptyDeckLocalText = 1015013;
    static constexpr std::int32_t kEmptyDeckOtherText = 1015016;
    static constexpr std::int32_t kHandFullLocalText = 1015010;
    static constexpr std::int32_t kHandFullOtherText = 1015014;

    Player();

    // Before SetInfo: the driver, and the side's presentation. Without one the side is silent: it skips the
    // events and reads that would only feed a view.
    void Bind(std::shared_ptr<IBattleHost> host, std::unique_ptr<IPlayerView> view);

    // Set-up at battle start; the first card of lUserCard is the top of the deck. The starting hand is drawn
    // by a routine over the following frames.
    virtual void SetInfo(bool bIsMyteam, std::int64_t nUserKey, std::int32_t nPlayerCardIndex,
                         const std::vector<CardData>& lUserCard, std::int32_t nInstanceId);

    std::int32_t GetTurnSpeed() const override;
    std::int64_t GetSyncData() const override;
    void UsedTurn() override;

    void AddMaxManaSlot(std::int32_t addSlot, bool bBuff);
    std::int32_t GetMaxManaSlot();
    void IncrementMaxManaSlot();
    // Refills the mana to the slot count: unspent mana does not carry over.
    void InitManaAndHP();

    void CallStartingCardOnHandZone(std::int32_t nPickCount, bool bTurnStart, float nStartDelay,
                                    float nCardIntervalTime, CardZoneType respawnZoneType);
    // Draws at once: fatigue damage from an empty deck, a burn into a full hand.
    void StartingCardOnHandZone(std::int32_t nPickCount, CardZoneType eRespawnType, bool bTurnStart,
                                std::int32_t& nRemoveCardCount);
    void SetPreHandCardCount(std::int32_t nPreAddHandCardCount);
    virtual void AddCardToHand(const RuntimeCardPtr& card, bool bAni);
    virtual bool CreateHandCardbyMagic(const RuntimeCardPtr& card, bool bEnable);
    virtual void RearrangeHand(const RuntimeCard* skipCard);
    // Lights the hand cards the side can pay for; a silent side has no hand to light, so the check stays at
    // the caller: the driver refreshes both sides at every change of play status.
    void UpdateHandCardsHighlight() {
        if (mViewShown) {
            ShowHandCardsHighlight();
        }
    }
    // The side is active and can pay the card's cost.
    bool CanPlayCard(const RuntimeCard& card) const;
    RuntimeCardPtr FindHandCardByIndex(std::int64_t cardIndex) const;
    // The Hand zone's card of that instance id, as battle actions name it; a hand card needs no view to be
    // found or played, so peers with different assets play alike.
    RuntimeCardPtr FindHandCardByInstanceId(std::int32_t instanceId) const;
    void SetActivePlayer(bool bActive);

    // A card left the Board zone: its unit leaves the turn order and goes to the graveyard list; with the
    // flag its card also enters the Dead zone, which resets its stats.
    virtual void RemoveCardToDeadZone(const RuntimeCardPtr& card, bool bAddDeadZone);
    BoardUnitBase* GetBoardUnit(const RuntimeCard* sCard) const;

    bool CheckCondition_GetCard_SystemEffect(std::int32_t nPickCount) const;
    bool CheckCondition_ManaUp_SystemEffect(std::int32_t nUpValue) const;
    std::int32_t getHandZoneCardMinCost() const;

    // --- board, summons and combat ---
    // Makes and registers the unit of a card already in the Board zone; null for a card that is not a unit.
    BoardUnit* AddUnitToPlayerBoardZone(const RuntimeCardPtr& attackerRuntimeCard,
                                        const RuntimeCardPtr& creatureCard, BoardSlot* spawnPoint);
    std::int32_t PreSummonUnitCount(std::int64_t cardIndex, std::int32_t summonCount) const;
    std::int32_t SummonUnit(const RuntimeCardPtr& attackerRuntimeCard, std::int64_t cardIndex,
                            std::int32_t summonCount);
    // A copy of the card with its current stats and buffs becomes a unit on a seeded empty slot.
    bool MakeUnit(const RuntimeCardPtr& summonCard, std::int32_t nRandomSeedOffset, bool bInitStat);
    // After the mode-scaled delay, makes each card a unit in order and stops at the first that fails.
    void MakeUnitList(float delay, std::vector<RuntimeCardPtr> cardList);
    // True when every board unit but passBoardUnit has used its turn this round or sleeps.
    bool checkAllBoardUnitUsedTurn(const UnitBase* passBoardUnit) const;
    void DrawBuffUI();
    // Combat of a unit of this side. Predicting: would the target fall? Applying: deal the blow.
    bool FightPlayer(bool bPreCheckDied, const RuntimeCardPtr& attackingUnit, Player* attackedPlayer);
    bool FightCreature(bool bPreCheckDied, BoardUnitBase* attackingUnit, BoardUnitBase* targetUnit,
                       float& unitActionDelayDeffenderBuff);

    // --- turn hooks ---
    virtual void OnStartTurn();
    virtual void OnEndTurn();

    // --- playing cards ---
    void SelectCard(const RuntimeCardPtr& sSelectCard);
    // Plays a unit card onto an empty slot; false, changing nothing, when it cannot be played.
    bool UseUnitCard(BoardSlot& spawnPoint, const RuntimeCardPtr& card);
    // Plays a magic card at a side, a unit or nothing; false, changing nothing, when it cannot be played.
    bool UseMagicCard(const RuntimeCardPtr& card, UnitBase* sTarget);
    bool RunSystemEffect(const RuntimeCardPtr& cardItem, UnitBase* sTarget, BoardUnitBase* sSummonUnit);
    bool SelectTargetSystemEffect(float delayTime, const RuntimeCardPtr& card, UnitBase* sTarget,
                                  const std::vector<UnitBase*>& lPreTarget);
    float SystemEffectAfterUsingCard(float delayTime, std::int32_t systemEffectLoopIndex,
                                     const RuntimeCardPtr& card, UnitBase* sTarget,
                                     const std::vector<UnitBase*>& lDefender);

    RuntimeZone* GetZone(CardZoneType type) const { return playerInfo->GetZone(type); }
    IBattleHost& GetHost() const { return *mHost; }
    std::int32_t GetHandCount() const;
    IPlayerView& GetView() const { return *mView; }

    bool isActivePlayer = false;
    std::shared_ptr<PlayerInfo> playerInfo;
    std::int32_t nUsedTurnCount = 0;
    std::int32_t maxManaSlot = 0;
    StatPtr HpStat;
    StatPtr ManaStat;
    StatPtr AgiStat;
    StatPtr ShieldHpStat;
    std::vector<engine::Ref<BoardUnitBase>> playerBoardCards;
    std::vector<engine::Ref<BoardUnitBase>> playerGraveyardCards;
    // The hand's layout count while drawn cards fly in; kept for a shown side only, whose view reads it.
    std::int32_t PreHandCardCount = 0;
    std::int32_t shortageDeckCard_CallCount = 0;
    RuntimeCardPtr selectedCard;

private:
    // A deferred step and the side it runs on, run only while the side lives. Its copy inside the clock's
    // function comes from the small-object pool.
    template <typename Step>
    class SideStep : public engine::PoolAllocated {
    public:
        SideStep(Player& side, Step&& step) : mSide(&side), mStep(std::move(step)) {}
        // The clock runs a step once, so the step may move what it holds on to the step it defers.
        void operator()() {
            if (Player* side = mSide.Get()) {
                mStep(*side);
            }
        }

    private:
        engine::Ref<Player> mSide;
        Step mStep;
    };

    // Runs the step on the battle's effect clock after the mode-scaled delay, while this side lives.
    template <typename Step>
    void DeferWhileAlive(float delay, Step&& step) {
        DeferUnscaledWhileAlive(mHost->CalcurateModeDelay(delay, false), std::forward<Step>(step));
    }
    // Likewise after exactly that many seconds; at once for 0 or less. The step is moved once, into the
    // clock's own function.
    template <typename Step>
    void DeferUnscaledWhileAlive(float seconds, Step&& step) {
        DeferOnBattleClock(seconds, SideStep<std::decay_t<Step>>(*this, std::forward<Step>(step)));
    }
    // Nothing is run without a battle.
    void DeferOnBattleClock(float seconds, std::function<void()>&& step);
    void PayForCard(const RuntimeCard& card);
    bool IsPlayableCard(const RuntimeCard& card) const;
    void PlayPresentation(const RuntimeCardPtr& card, UnitBase* sTarget,
                          const EffectDirectionTable& direction, const std::vector<UnitBase*>& targets);
    void ReturnInput();
    void ShowHandCardsHighlight();
    engine::Routine DrawRoutine(std::int32_t nPickCount, bool bTurnStart, float nStartDelay,
                                float nCardIntervalTime, CardZoneType respawnZoneType);
    void SettingPlayerStatUI();
    void SettingPlayerZoneUIAndFuction();
    // The count, hand and grave events that only a view listens to.
    void SubscribeZoneViews();
    void SettingPlayerDeckCard(const std::vector<CardData>& lUserCard);
    void OnHpChanged(std::int32_t oldValue, std::int32_t newValue);
    void OnShieldChanged(std::int32_t oldValue, std::int32_t newValue);
    void ShowLowHealthIdle(std::int32_t hitPoints);
    std::int32_t GetHandLayoutCount() const;
    template <typename Handler>
    auto WhileAlive(Handler handler);

    std::shared_ptr<IBattleHost> mHost;
    std::unique_ptr<IPlayerView> mView;
    // False while the view is the built-in silent one.
    bool mViewShown = false;
};

}  // namespace Duelframe
