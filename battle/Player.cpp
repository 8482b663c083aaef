/*
 * Sets up one battle side and then runs its stats, mana slots, draws and hand. SetInfo builds the
 * stats and zones, subscribes the handlers, lists the deck and starts the opening draw, each step
 * relying on the ones before it. After that, a stat or zone change raises an event, and the
 * handlers registered here refresh the view, report a fallen side to the host or retire a unit
 * from the board. The mViewShown flag splits the work: a side without a view skips what only feeds
 * presentation, while fatigue, burning and the hand limit apply to both kinds of side.
 */
#include "battle/Player.h"

#include <algorithm>
#include <utility>

#include "battle/BattleTables.h"
#include "engine/core/Debug.h"
#include "engine/core/RoutineWait.h"

namespace Duelframe {

namespace {

constexpr std::int32_t kSideStatMax = 999;

// Stands in for the driver until one is bound: the side moves first, waits are unchanged, no stage.
class UnboundHost final : public IBattleHost {
public:
    // The user key is ignored, so SetInfo on an unbound side marks it as first mover.
    bool CheckFirstTeam(std::int64_t) const override { return true; }
    std::int32_t GetCurrentPlayStageIndex() const override { return 0; }
    StageModeType GetCurrentPlayStageMode() const override { return StageModeType::PVE; }
};

// It holds nothing, so every unbound side shares one.
const std::shared_ptr<IBattleHost>& SharedUnboundHost() {
    // Made on first use, so a Player constructed during static initialization still finds a host.
    static const std::shared_ptr<IBattleHost> host = std::make_shared<UnboundHost>();
    return host;
}

// The defaults of 1 are what a side gets when no stage record is found.
struct StartingValues {
    std::int32_t manaSlots = 1;
    std::int32_t handSize = 1;
    std::int32_t hitPoints = 1;
};

// Mana slots and hand size follow the turn order, hit points the stage mode. The extra card counts
// once however large the record's number is: startingCardLater 4 with startExtraCard 2 gives a
// hand of 5.
StartingValues ReadStartingValues(const StageTable* stage, const CardWappingTable& avatar, bool firstMover,
                                  bool isMyteam) {
    StartingValues values;
    if (!stage) {
        return values;
    }
    values.manaSlots = firstMover ? stage->startMana : stage->startManaLater;
    // The second mover also draws the extra card the driver put on top of its deck.
    values.handSize =
        firstMover ? stage->startingCard : stage->startingCardLater + (stage->startExtraCard > 0 ? 1 : 0);
    // Only the tutorial takes hit points from the stage, by side. The floor of 1 keeps a record
    // value of 0 from starting the side at a total that OnHpChanged treats as fallen.
    if (stage->stageMode == StageModeType::Tutorial) {
        values.hitPoints = std::max(isMyteam ? stage->baseHpUser : stage->baseHpAi, 1);
    } else {
        values.hitPoints = avatar.table.hp;
    }
    return values;
}

StatPtr MakeStat(StatType type, std::int32_t base, std::int32_t max) {
    return Stat::Create(static_cast<std::int32_t>(type), base, 0, max);
}

}  // namespace

// Starts with a host and a silent view, and Bind never stores null in either, so the methods here
// use mHost and mView without checking them.
Player::Player()
    : playerInfo(std::make_shared<PlayerInfo>()),
      mHost(SharedUnboundHost()),
      mView(std::make_unique<IPlayerView>()) {}

// SetInfo asks the host who moves first and chooses its subscriptions by mViewShown, so a view
// bound after it would miss the stat and zone events.
void Player::Bind(std::shared_ptr<IBattleHost> host, std::unique_ptr<IPlayerView> view) {
    mHost = host ? std::move(host) : SharedUnboundHost();
    // Read before the move below, which leaves view null.
    const bool shown = view != nullptr;
    // A side that stays silent keeps the silent view it was made with.
    if (shown || mViewShown) {
        mView = shown ? std::move(view) : std::make_unique<IPlayerView>();
    }
    mViewShown = shown;
}

// Wraps a handler so that it receives the side first and then the event's own values: a change
// from 20 to 15 arrives as handler(side, 20, 15). The values are taken by copy, so a card pointer
// passed by the event is held for the whole call.
template <typename Handler>
auto Player::WhileAlive(Handler handler) {
    // Stats and zones may outlive the side's object; a destroyed side hears nothing.
    return [self = engine::Ref<Player>(this), handler](auto... args) {
        if (Player* side = self.Get()) {
            handler(*side, args...);
        }
    };
}

void Player::SetInfo(bool bIsMyteam, std::int64_t nUserKey, std::int32_t nPlayerCardIndex,
                     const std::vector<CardData>& lUserCard, std::int32_t nInstanceId) {
    PlayerInfo& info = *playerInfo;
    info.userKey = nUserKey;
    info.currentCardInstanceId = 1;
    info.isMyteam = bIsMyteam;
    info.isHuman = true;
    info.cardIndex = nPlayerCardIndex;
    info.instanceId = nInstanceId;
    info.isFirstAttackTeam = mHost->CheckFirstTeam(nUserKey);
    info.statManager.Init(bIsMyteam, playerInfo);

    const auto avatar = BattleTables::FindCard(nPlayerCardIndex);
    // Without an avatar record, set-up ends with only the identity filled in: no side stats are
    // added, no handlers subscribed and no cards drawn.
    if (!avatar) {
        return;
    }
    // Must come before SettingPlayerZoneUIAndFuction, which dereferences the Board and Dead zones
    // without a null check.
    info.MakeZones(BattleTables::GetSystemConf().maxCard);
    // Room for a full board from the start, and for as many units lost.
    const auto slots = static_cast<std::size_t>(std::max(BattleTables::GetSystemConf().slotMax, 0));
    playerBoardCards.reserve(slots);
    playerGraveyardCards.reserve(slots);

    const StartingValues start =
        ReadStartingValues(BattleTables::FindStage(mHost->GetCurrentPlayStageIndex()), *avatar,
                           info.isFirstAttackTeam, bIsMyteam);
    StatManager& stats = info.statManager;
    stats.AddStat(MakeStat(StatType::MANA_COST, 0, kSideStatMax));
    // Heals never lift a side above its starting hit points.
    stats.AddStat(MakeStat(StatType::HP, start.hitPoints, start.hitPoints));
    stats.AddStat(MakeStat(StatType::Player_ShieldHP, 0, kSideStatMax));
    stats.AddStat(MakeStat(StatType::AGI, avatar->table.speed, kSideStatMax));
    // Set before SettingPlayerStatUI, because the InitManaAndHP call at its end refills the mana
    // from its base of 0 according to this count.
    maxManaSlot = start.manaSlots;

    // The aliasing shared_ptr points at the stat manager inside PlayerInfo but shares ownership of
    // the whole PlayerInfo, so the manager cannot be freed while the base class holds it.
    UnitBase::SetInfo(bIsMyteam, 0, std::shared_ptr<StatManager>(playerInfo, &info.statManager));
    // Only the local side needs the arrow. A failure stops here, before the handlers, the deck and
    // the opening draw.
    if (bIsMyteam && !mView->LoadTargetArrow()) {
        engine::Debug::LogError("Player.SetInfo: the targeting arrow could not be loaded");
        return;
    }
    SettingPlayerStatUI();
    SettingPlayerZoneUIAndFuction();
    SettingPlayerDeckCard(lUserCard);
    shortageDeckCard_CallCount = 0;
    CallStartingCardOnHandZone(start.handSize, true, kStartingHandDraw.startDelay, kStartingHandDraw.interval,
                               CardZoneType::HandZone_Ani_Postion);
}

void Player::SettingPlayerStatUI() {
    StatManager& stats = playerInfo->statManager;
    HpStat = stats.GetStat(StatType::HP);
    ManaStat = stats.GetStat(StatType::MANA_COST);
    AgiStat = stats.GetStat(StatType::AGI);
    ShieldHpStat = stats.GetStat(StatType::Player_ShieldHP);
    // Subscribed for a silent side too, since the host learns of a defeat through this handler.
    HpStat->onValueChanged.Subscribe(
        WhileAlive([](Player& side, std::int32_t from, std::int32_t to) { side.OnHpChanged(from, to); }));
    if (mViewShown) {
        // Mana and shield changes only feed the view: a silent side does not listen to them.
        ManaStat->onValueChanged.Subscribe(WhileAlive([](Player& side, std::int32_t, std::int32_t) {
            side.mView->ShowMana(side.ManaStat->GetEffectiveValue());
            // Which cards can be paid for depends on the mana, so the hand is lit again at each
            // change.
            side.UpdateHandCardsHighlight();
        }));
        ShieldHpStat->onValueChanged.Subscribe(WhileAlive(
            [](Player& side, std::int32_t from, std::int32_t to) { side.OnShieldChanged(from, to); }));
    }
    // Comes last so that the first refill already reaches the mana handler subscribed above.
    InitManaAndHP();
}

// DeadPlayer is called for each change that ends at 0 or below, not just the first. On a shown
// side, a change from 5 to 0 also vibrates and plays the damage reaction, while a heal from 5 to 8
// only refreshes the display.
void Player::OnHpChanged(std::int32_t oldValue, std::int32_t newValue) {
    if (!mViewShown) {
        // A silent side only has to know that it fell.
        if (newValue <= 0) {
            mHost->DeadPlayer(*this);
        }
        return;
    }
    mView->ShowHp(playerInfo->statManager.GetHp());
    if (newValue <= 0) {
        mHost->DeadPlayer(*this);
        mView->Vibrate();
    }
    if (newValue < oldValue) {
        mView->PlayDamageReaction();
    }
    ShowLowHealthIdle(HpStat->GetEffectiveValue());
}

// Subscribed for a shown side only. A shield going from 3 to 0 hides the panel and still plays the
// damage reaction.
void Player::OnShieldChanged(std::int32_t oldValue, std::int32_t newValue) {
    mView->ShowHp(playerInfo->statManager.GetHp());
    mView->ShowShieldPanel(ShieldHpStat->GetEffectiveValue() > 0);
    if (newValue < oldValue) {
        mView->PlayDamageReaction();
    }
}

// The limit is inclusive: with baseHPLow at 10, 10 hit points turn the idle on and a heal to 11
// turns it off.
void Player::ShowLowHealthIdle(std::int32_t hitPoints) {
    mView->SetLowHealthIdle(BattleTables::GetSystemConf().baseHPLow >= hitPoints);
}

// Both handlers subscribed here carry battle rules rather than presentation, so a silent side
// needs them as well.
void Player::SettingPlayerZoneUIAndFuction() {
    GetZone(CardZoneType::Board)
        ->onCardRemoved.Subscribe(WhileAlive([](Player& side, const RuntimeCardPtr& card, bool toGrave) {
            side.RemoveCardToDeadZone(card, toGrave);
        }));
    // The handler below touches only the card, so it needs no WhileAlive guard.
    RuntimeZone& dead = *GetZone(CardZoneType::Dead);
    // A card entering the grave loses its buffs and starts again from its record.
    dead.onCardAdded.Subscribe([](const RuntimeCardPtr& card, bool) { card->ResetStat(); });
    if (mViewShown) {
        SubscribeZoneViews();
    }
}

// Has to run before SettingPlayerDeckCard, or the view would miss the deck count published there.
void Player::SubscribeZoneViews() {
    GetZone(CardZoneType::Deck)->onZoneChanged.Subscribe(WhileAlive([](Player& side, std::int32_t count) {
        side.mView->ShowDeckCount(count);
    }));

    RuntimeZone& hand = *GetZone(CardZoneType::Hand);
    hand.onZoneChanged.Subscribe(
        WhileAlive([](Player& side, std::int32_t count) { side.mView->ShowHandCount(count); }));
    hand.onCardAdded.Subscribe(WhileAlive(
        [](Player& side, const RuntimeCardPtr& card, bool animate) { side.AddCardToHand(card, animate); }));
    hand.onCardRemoved.Subscribe(WhileAlive([](Player& side, const RuntimeCardPtr& card, bool relay) {
        side.mView->RemoveHandCard(card);
        // Drops the count reserved for incoming cards before the hand is rearranged, so the layout
        // uses the cards really left in it.
        side.PreHandCardCount = 0;
        if (relay) {
            side.RearrangeHand(nullptr);
        }
    }));

    GetZone(CardZoneType::Dead)->onZoneChanged.Subscribe(WhileAlive([](Player& side, std::int32_t count) {
        side.mView->ShowGraveyardCount(count);
    }));
}

// Cards are numbered in list order from the running instance id, which always holds the next free
// number: a deck of 30 takes 1 to 30 and leaves 31. Reordering the list would therefore change
// which id a card gets.
void Player::SettingPlayerDeckCard(const std::vector<CardData>& lUserCard) {
    RuntimeZone* deck = GetZone(CardZoneType::Deck);
    if (!deck) {
        return;
    }
    // Straight into the list, the count published once: the cards are new, so the zone holds none of them,
    // and nothing listens for a card entering the deck.
    std::vector<RuntimeCardPtr>& cards = deck->GetCards();
    cards.reserve(cards.size() + lUserCard.size());
    for (const CardData& data : lUserCard) {
        auto card = RuntimeCard::Create();
        card->SetInfo(data, playerInfo->currentCardInstanceId, playerInfo);
        cards.push_back(std::move(card));
        ++playerInfo->currentCardInstanceId;
    }
    deck->SetNumCards(static_cast<std::int32_t>(cards.size()));
}

std::int32_t Player::GetTurnSpeed() const {
    return playerInfo->statManager.GetAgi();
}

// Adds hit points, agility and the place-weighted costs of deck and hand: 30 + 5 + 110 + 12 gives
// 157. A zone that does not exist adds 0.
std::int64_t Player::GetSyncData() const {
    const StatManager& stats = playerInfo->statManager;
    // Widened before the addition, so the sum is made in 64 bits.
    std::int64_t sum = static_cast<std::int64_t>(stats.GetHp()) + stats.GetAgi();
    const auto placeWeightedCost = [this](CardZoneType type) {
        const RuntimeZone* zone = GetZone(type);
        return zone ? zone->GetPlaceWeightedCost() : 0;
    };
    return sum + placeWeightedCost(CardZoneType::Deck) + placeWeightedCost(CardZoneType::Hand);
}

void Player::UsedTurn() {
    // Counted before the base call, so whatever that call sets off already sees the new number.
    ++nUsedTurnCount;
    UnitBase::UsedTurn();
}

// A buff only changes the number shown; a lasting change is stored and capped. With 4 slots, 2
// added and maxMana 5, a buff shows 6 and keeps 4, while a lasting change stores and shows 5.
void Player::AddMaxManaSlot(std::int32_t addSlot, bool bBuff) {
    const std::int32_t wanted = maxManaSlot + addSlot;
    std::int32_t shown = std::max(wanted, 0);
    if (!bBuff) {
        // The inner max keeps the upper bound from falling below 0, since std::clamp requires its
        // bounds in order.
        maxManaSlot = std::clamp(wanted, 0, std::max(BattleTables::GetSystemConf().maxMana, 0));
        shown = maxManaSlot;
    }
    mView->ShowRoundMaxMana(shown, false);
}

// Writes the capped slot count back, which is why it is not const. The cell stats apply after the
// cap, so the result may exceed maxMana: 5 slots, 2 added and 1 taken away give 6, and a negative
// result becomes 0.
std::int32_t Player::GetMaxManaSlot() {
    maxManaSlot = std::clamp(maxManaSlot, 0, std::max(BattleTables::GetSystemConf().maxMana, 0));
    const StatManager& stats = playerInfo->statManager;
    return std::max(
        stats.GetStatValue(StatType::ManaCellAdd) + maxManaSlot - stats.GetStatValue(StatType::ManaCellSub),
        0);
}

// Raises the count only; the mana itself follows at the next InitManaAndHP.
void Player::IncrementMaxManaSlot() {
    maxManaSlot = std::min(maxManaSlot + 1, BattleTables::GetSystemConf().maxMana);
}

void Player::InitManaAndHP() {
    // The stat is null until SettingPlayerStatUI has fetched it.
    if (!ManaStat) {
        return;
    }
    const std::int32_t slots = std::min(ManaStat->maxValue, GetMaxManaSlot());
    if (mViewShown) {
        const std::int32_t hitPoints = playerInfo->statManager.GetHp();
        mView->ShowHp(hitPoints);
        ShowLowHealthIdle(hitPoints);
        mView->ShowRoundMaxMana(slots, true);
    }
    // With the base already at the slot count there is no change for the mana handler to report,
    // so the view is told directly. Otherwise SetBaseValue changes the stat and the handler shows
    // it.
    if (ManaStat->GetBaseValue() == slots) {
        mView->ShowMana(ManaStat->GetEffectiveValue());
    } else {
        ManaStat->SetBaseValue(slots);
    }
}

void Player::CallStartingCardOnHandZone(std::int32_t nPickCount, bool bTurnStart, float nStartDelay,
                                        float nCardIntervalTime, CardZoneType respawnZoneType) {
    // A silent side's single draw without a start delay is drawn here, as the routine would draw it at its
    // start: all the routine does after it is wait to light the hand, which a silent side does not show.
    // Every turn draws so, and the routine's start, wake and end were the cost of the draw itself.
    if (!mViewShown && nPickCount == 1 && CanStartCoroutine() &&
        mHost->CalcurateModeDelay(nStartDelay, false) <= 0) {
        // Needed only as the reference argument: a single draw has no earlier burn to count.
        std::int32_t removed = 0;
        StartingCardOnHandZone(1, respawnZoneType, bTurnStart, removed);
        return;
    }
    StartCoroutine(DrawRoutine(nPickCount, bTurnStart, nStartDelay, nCardIntervalTime, respawnZoneType));
}

// Both waits are scaled once, at the start. With kStartingHandDraw left unscaled, three cards come
// at 0.3, 0.5 and 0.7 seconds, and the hand is lit at 0.9, one interval after the last.
engine::Routine Player::DrawRoutine(std::int32_t nPickCount, bool bTurnStart, float nStartDelay,
                                    float nCardIntervalTime, CardZoneType respawnZoneType) {
    const float startDelay = mHost->CalcurateModeDelay(nStartDelay, false);
    const float interval = mHost->CalcurateModeDelay(nCardIntervalTime, false);
    if (startDelay > 0) {
        co_await engine::WaitForSeconds{startDelay};
    }
    // Reserves places for the whole draw before the first card, so the hand opens up once instead
    // of shifting with each card.
    SetPreHandCardCount(nPickCount);
    RearrangeHand(nullptr);
    // Kept across the loop so that each burn effect is delayed further than the one before.
    std::int32_t removed = 0;
    for (std::int32_t i = 0; i < nPickCount; ++i) {
        StartingCardOnHandZone(1, respawnZoneType, bTurnStart, removed);
        co_await engine::WaitForSeconds{interval};
    }
    UpdateHandCardsHighlight();
}

void Player::StartingCardOnHandZone(std::int32_t nPickCount, CardZoneType eRespawnType, bool /*bTurnStart*/,
                                    std::int32_t& nRemoveCardCount) {
    RuntimeZone* deck = GetZone(CardZoneType::Deck);
    RuntimeZone* hand = GetZone(CardZoneType::Hand);
    if (!deck || !hand) {
        return;
    }
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    // Grows with the picks of this one call: a single pick waits 0.5 seconds, three wait 1.5.
    const float toastDelay = static_cast<float>(nPickCount) * kToastDelayPerPick;
    const bool local = playerInfo->isMyteam;
    for (std::int32_t i = 0; i < nPickCount; ++i) {
        if (deck->IsEmpty()) {
            // Fatigue grows with every empty draw of the battle.
            ++shortageDeckCard_CallCount;
            // With emptyCardDmg at 2, the first three empty draws cost 2, 4 and 6, so 12 in all.
            const std::int32_t damage = shortageDeckCard_CallCount * conf.emptyCardDmg;
            playerInfo->statManager.AddHP(nullptr, -damage, SystemEffectType::none);
            mView->ShowStageToast(local ? kEmptyDeckLocalText : kEmptyDeckOtherText, damage, toastDelay,
                                  kToastDuration);
            continue;
        }
        // The top card leaves the deck whether or not there is room: with a limit of 10 and 10
        // cards in hand, it is lost.
        const bool handHasRoom = hand->GetNumCards() < conf.maxCardOnHand;
        const RuntimeCardPtr card = deck->TakeTopCard(true);
        if (handHasRoom) {
            // Set before AddCard, because entering the hand raises the event that passes the card
            // to the view.
            card->SetRespawnPositionType(eRespawnType);
            hand->AddCard(card, true);
        } else {
            // Burnt: the card goes to no zone.
            mView->ShowStageToast(local ? kHandFullLocalText : kHandFullOtherText, 0, toastDelay,
                                  kToastDuration);
            // The count is raised only afterwards, so successive burns start at 0, 0.5 and 1
            // second.
            mView->ShowBurnEffect(static_cast<float>(nRemoveCardCount) * kBurnEffectInterval);
            ++nRemoveCardCount;
        }
    }
}

std::int32_t Player::GetHandCount() const {
    const RuntimeZone* hand = GetZone(CardZoneType::Hand);
    return hand ? static_cast<std::int32_t>(hand->GetCards().size()) : 0;
}

// While cards are flying in, the reserved count wins: with 3 in hand and 2 on the way, the first
// arrival is already laid out for 5.
std::int32_t Player::GetHandLayoutCount() const {
    return PreHandCardCount > 0 ? PreHandCardCount : GetHandCount();
}

void Player::SetPreHandCardCount(std::int32_t nPreAddHandCardCount) {
    if (!mViewShown) {
        return;
    }
    // Capped because cards over the limit are burnt and need no place: 9 in hand plus 3 picks with
    // a limit of 10 reserves 10.
    PreHandCardCount =
        std::min(GetHandCount() + nPreAddHandCardCount, BattleTables::GetSystemConf().maxCardOnHand);
}

void Player::AddCardToHand(const RuntimeCardPtr& card, bool bAni) {
    mView->AddCardToHand(card, bAni, GetHandLayoutCount());
}

bool Player::CreateHandCardbyMagic(const RuntimeCardPtr& card, bool bEnable) {
    return mView->CreateHandCardbyMagic(card, bEnable, GetHandLayoutCount());
}

void Player::RearrangeHand(const RuntimeCard* skipCard) {
    if (mViewShown) {
        mView->RearrangeHand(skipCard, GetHandLayoutCount());
    }
}

// Exact payment is enough: 3 mana plays a card of cost 3. Before the mana stat is fetched, no card
// can be played.
bool Player::CanPlayCard(const RuntimeCard& card) const {
    return isActivePlayer && ManaStat && ManaStat->GetEffectiveValue() >= card.GetStatManager().GetCost();
}

void Player::ShowHandCardsHighlight() {
    const RuntimeZone* hand = GetZone(CardZoneType::Hand);
    if (!hand) {
        return;
    }
    const bool local = playerInfo->isMyteam;
    const bool highlighted = isActivePlayer && local;
    // Only the local side's cards light up as playable: the other side's costs are not read.
    const bool canPay = highlighted && ManaStat && mHost->IsPlayStatus();
    const std::int32_t mana = canPay ? ManaStat->GetEffectiveValue() : 0;
    // Goes through the whole hand even when nothing is to be lit, so that earlier highlights are
    // switched off.
    for (const RuntimeCardPtr& card : hand->GetCards()) {
        const bool playable = canPay && mana >= card->GetStatManager().GetCost();
        mView->SetHandCardHighlight(card, highlighted, playable);
    }
}

// If several cards in hand share the index, the first in hand order is returned.
RuntimeCardPtr Player::FindHandCardByIndex(std::int64_t cardIndex) const {
    if (const RuntimeZone* hand = GetZone(CardZoneType::Hand)) {
        for (const RuntimeCardPtr& card : hand->GetCards()) {
            if (card->cardIndex == cardIndex) {
                return card;
            }
        }
    }
    return nullptr;
}

RuntimeCardPtr Player::FindHandCardByInstanceId(std::int32_t instanceId) const {
    if (const RuntimeZone* hand = GetZone(CardZoneType::Hand)) {
        for (const RuntimeCardPtr& card : hand->GetCards()) {
            if (card->instanceId == instanceId) {
                return card;
            }
        }
    }
    return nullptr;
}

// Leaves the lights of the single cards as they are; those follow at the next
// UpdateHandCardsHighlight.
void Player::SetActivePlayer(bool bActive) {
    isActivePlayer = bActive;
    mView->SetHighlightingEnabled(bActive);
}

BoardUnitBase* Player::GetBoardUnit(const RuntimeCard* sCard) const {
    for (const auto& handle : playerBoardCards) {
        // A unit already destroyed yields null here and is skipped.
        BoardUnitBase* unit = handle.Get();
        if (unit && unit->runtimeCard.get() == sCard) {
            return unit;
        }
    }
    return nullptr;
}

void Player::RemoveCardToDeadZone(const RuntimeCardPtr& card, bool bAddDeadZone) {
    BoardUnitBase* unit = GetBoardUnit(card.get());
    if (!unit) {
        // A card with no unit on the board is left alone and does not enter the Dead zone,
        // whatever the flag says.
        return;
    }
    // Held as a Ref because the host and zone calls below may end the unit's life; it is asked
    // again before the view hides the unit.
    const engine::Ref<BoardUnitBase> handle(unit);
    mHost->RemoveUnitBaseOnSpawnPoint(*unit);
    playerGraveyardCards.push_back(handle);
    if (bAddDeadZone) {
        if (RuntimeZone* dead = GetZone(CardZoneType::Dead)) {
            dead->AddCard(card, false);
        }
    }
    // Erased only after the card has entered the grave, so handlers of that event can still find
    // the unit through GetBoardUnit.
    std::erase(playerBoardCards, handle);
    if (BoardUnitBase* stillThere = handle.Get()) {
        mView->HideBoardUnit(*stillThere);
    }
}

// The deck must keep at least one card, but the hand may fill up exactly: picking 2 needs 3 in the
// deck, and 8 in hand is fine with a limit of 10.
bool Player::CheckCondition_GetCard_SystemEffect(std::int32_t nPickCount) const {
    const RuntimeZone* deck = GetZone(CardZoneType::Deck);
    return deck && deck->GetNumCards() > nPickCount &&
           GetHandCount() + nPickCount <= BattleTables::GetSystemConf().maxCardOnHand;
}

// Cards of cost 0 are passed over: costs 0, 3 and 5 give 3. A hand without any priced card gives
// 100.
std::int32_t Player::getHandZoneCardMinCost() const {
    constexpr std::int32_t kNoCost = 100;
    std::int32_t lowest = kNoCost;
    if (const RuntimeZone* hand = GetZone(CardZoneType::Hand)) {
        for (const RuntimeCardPtr& card : hand->GetCards()) {
            const std::int32_t cost = card->GetStatManager().GetCost();
            if (cost > 0 && cost < lowest) {
                lowest = cost;
            }
        }
    }
    return lowest;
}

// True only when the gain makes the cheapest priced card affordable: with 2 mana and a lowest cost
// of 4, a gain of 2 passes and 1 does not, while a side already at 4 mana fails.
bool Player::CheckCondition_ManaUp_SystemEffect(std::int32_t nUpValue) const {
    const std::int32_t mana = ManaStat ? ManaStat->GetEffectiveValue() : 0;
    const std::int32_t needed = getHandZoneCardMinCost();
    return mana < needed && mana + nUpValue >= needed;
}

}  // namespace Duelframe
