// Grave, field and summon effects: grave cards back to the hand or the board, new units, board units back
// to a hand or a deck or copied, and units destroyed outright.
#include <algorithm>

#include "battle/BattleTables.h"
#include "battle/BoardSlotRegistry.h"
#include "battle/CardPlayTimings.h"
#include "battle/EffectOrderings.h"
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/SystemEffect.h"
#include "battle/SystemEffectFilter.h"

using Duelframe::Player;
using Duelframe::RuntimeZone;
using EffectTargetKinds::AsBoardUnit;
using EffectTargetKinds::AsPlayer;
using EffectTargetKinds::CountCards;
using EffectTargetKinds::CutCost;

namespace {

// Spacing between cards that enter a hand one after another; it sets both their start delays and
// the wait returned for them.
constexpr float kNewCardInterval = 0.1f;
constexpr float kToastInterval = 0.5f;

// The grave cards that are not copies of the using card.
std::vector<RuntimeCardPtr> GraveCandidates(const Player& side, const RuntimeCard& useCard) {
    // Returns a separate list, so callers can remove cards from the grave while they work through
    // their picks.
    std::vector<RuntimeCardPtr> candidates;
    for (const RuntimeCardPtr& card : EffectTargetKinds::CardsOf(side, CardZoneType::Dead)) {
        if (card->baseId != useCard.baseId) {
            candidates.push_back(card);
        }
    }
    return candidates;
}

// A fresh card from the unit's or grave card's server record, for the receiving side.
RuntimeCardPtr FreshCardFor(const RuntimeCard& source, Player& receiver) {
    auto card = RuntimeCard::Create();
    // Without a server record the card is built from its index alone. In both cases the source is
    // only read and stays where it is.
    if (source.cardData) {
        card->SetInfo(*source.cardData, receiver.playerInfo->currentCardInstanceId, receiver.playerInfo);
    } else {
        card->SetInfo(source.cardIndex, receiver.playerInfo->currentCardInstanceId, receiver.playerInfo);
    }
    // Advanced after use, whatever SetInfo returned. Without this step the next card made for this
    // side would carry the same instance id.
    ++receiver.playerInfo->currentCardInstanceId;
    return card;
}

}  // namespace

// Gives the side new cards built from its grave cards, then takes the originals out of the grave.
// nValue2 is the count and nValue1 the cost cut.
float SystemEffect::SystemEffect_U_Grave_To_Hand(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                                 UnitList& lTarget) {
    float wait = kShortWait;
    const std::int32_t maxCardOnHand = BattleTables::GetSystemConf().maxCardOnHand;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* grave = side ? side->GetZone(CardZoneType::Dead) : nullptr;
        if (!grave) {
            continue;
        }
        // The using card's own kind is dropped before the pick, so it does not use up any of the
        // nValue2 places.
        std::vector<RuntimeCardPtr> picked = PickCards(data, GraveCandidates(*side, *useCard), data.nValue2);
        const std::int32_t room = maxCardOnHand - CountCards(*side, CardZoneType::Hand);
        // A full hand changes neither hand nor grave, and it discards the wait set by an earlier
        // side.
        if (room <= 0) {
            wait = kShortWait;
            continue;
        }
        if (picked.size() > static_cast<std::size_t>(room)) {
            picked.resize(static_cast<std::size_t>(room));
        }
        const auto count = static_cast<std::int32_t>(picked.size());
        // The number of arriving cards is set before the hand is rearranged, and both happen
        // before the first card is added. The other hand effects keep the same order.
        side->SetPreHandCardCount(count);
        side->RearrangeHand(nullptr);
        for (std::int32_t i = 0; i < count; ++i) {
            const RuntimeCardPtr card = FreshCardFor(*picked[static_cast<std::size_t>(i)], *side);
            CutCost(card, data.nValue1);
            AddNewHandCard(*side, card, kNewCardInterval * static_cast<float>(i));
        }
        // Without a count every candidate that fits comes back, and the grave keeps them all.
        const auto leaving = std::clamp<std::int32_t>(data.nValue2, 0, count);
        for (std::int32_t i = 0; i < leaving; ++i) {
            grave->RemoveCard(picked[static_cast<std::size_t>(i)], false);
        }
        wait = count > 0 ? std::max(kNewCardInterval * static_cast<float>(count) + data.nEffectDelayTime,
                                    kShortWait)
                         : kShortWait;
    }
    return wait;
}

// Summons grave cards onto the side's own board. Here nValue1 is the count, unlike the return to
// the hand, which reads nValue2.
float SystemEffect::SystemEffect_U_Grave_To_Field(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                                  UnitList& lTarget) {
    float wait = kShortWait;
    const std::int32_t slotMax = BattleTables::GetSystemConf().slotMax;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* grave = side ? side->GetZone(CardZoneType::Dead) : nullptr;
        if (!grave) {
            continue;
        }
        std::vector<RuntimeCardPtr> picked = PickCards(data, GraveCandidates(*side, *useCard), data.nValue1);
        const std::int32_t room = slotMax - CountCards(*side, CardZoneType::Board);
        if (room <= 0) {
            continue;
        }
        if (picked.size() > static_cast<std::size_t>(room)) {
            picked.resize(static_cast<std::size_t>(room));
        }
        // Passed without std::move because the loop below still needs the list to take the cards
        // out of the grave.
        mBattle.FromCardsToFieldSummonUnit(*side, 0, picked);
        for (const RuntimeCardPtr& card : picked) {
            grave->RemoveCard(card, true);
        }
        wait = data.nEffectDelayTime;
    }
    return wait;
}

// Leaves the placing to SummonUnit and looks only at how many units it reports as placed.
float SystemEffect::SystemEffect_U_Summon(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                          UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        if (Player* side = AsPlayer(target)) {
            const std::int32_t placed = mBattle.SummonUnit(*side, useCard, data.nValue1, data.nValue2);
            // Overwritten per side: when the last side gets no unit, the result is 0 even if an
            // earlier one did.
            wait = placed >= 1 ? data.nEffectDelayTime : 0;
        }
    }
    return wait;
}

// Shared body of the return to hand and the return to deck. nValue1 chooses the receiving side
// relative to the unit's owner, and nValue2 is the cost cut. To the deck, the new card is made
// when the move ends; to the hand, it is made at once and revealed when the move ends.
float SystemEffect::ReturnUnits(const SystemEffectData& data, UnitList& lTarget, bool bToDeck) {
    float wait = kShortWait;
    const std::int32_t maxCardOnHand = BattleTables::GetSystemConf().maxCardOnHand;
    BoardSlotRegistry& slots = mBattle.GetTouchPointManager();
    bool localReceiverMet = false;
    bool otherReceiverMet = false;
    // The order inside each list decides who moves first. Positions restart at 0 per list, so the
    // lists run side by side and not one after another.
    const auto lists = bToDeck ? EffectOrderings::OrderUnitsForFieldToDeck(lTarget, slots)
                               : EffectOrderings::OrderUnitsForFieldToHand(lTarget, slots);
    for (const std::vector<BoardUnitBase*>& list : lists) {
        for (std::size_t position = 0; position < list.size(); ++position) {
            BoardUnitBase* unit = list[position];
            Player* owner = unit->ownerPlayer.Get();
            Player* receiver = owner ? GetReceivingSide(*owner, data.nValue1) : nullptr;
            if (!receiver || !unit->runtimeCard) {
                continue;
            }
            // The position counts skipped units too, so a unit without a card or receiver leaves a
            // gap in the timing.
            const auto i = static_cast<float>(position);
            const float moveDelay = systemEffect_delayMoveDelay * i;
            // The steps run after this call has returned, when the unit or the side may be gone.
            // They hold refs and test what Get returns in place of keeping raw pointers.
            const engine::Ref<BoardUnitBase> unitRef(unit);
            const engine::Ref<Player> receiverRef(receiver);
            if (bToDeck) {
                mBattle.GetPresenter().PlayMoveBoardUnitToDeck(*unit, *receiver, moveDelay);
                // The cut, the seed type and the position are captured by value, so the step does
                // not depend on the record or the loop once it runs.
                DeferStep(moveDelay + CardPlayTimings::kBoardUnitToDeckMove,
                          [unitRef, receiverRef, cut = data.nValue2, seedType = data.eRandomSeedType,
                           offset = static_cast<std::int32_t>(position)](SystemEffect& self) {
                              BoardUnitBase* moving = unitRef.Get();
                              Player* toSide = receiverRef.Get();
                              RuntimeZone* deck = toSide ? toSide->GetZone(CardZoneType::Deck) : nullptr;
                              if (!moving || !deck || !moving->runtimeCard) {
                                  return;
                              }
                              self.mBattle.GetPresenter().ShowEffect(InGameCommonVFXType::CREATE_DECK_CARD,
                                                                     *moving);
                              // Asked for when the unit arrives, so it fits the deck as it is
                              // then, with cards that earlier steps have put in. The list position
                              // is the seed offset.
                              const std::int32_t deckPosition =
                                  self.GetRandomDeckPosition(*deck, seedType, offset);
                              // Built from the unit's card before the unit is sent away. The
                              // receiver gets a new card under its own instance id, not the unit's
                              // old one.
                              const RuntimeCardPtr card = FreshCardFor(*moving->runtimeCard, *toSide);
                              CutCost(card, cut);
                              deck->InsertCard(deckPosition, card, false);
                              MoveToOtherZone(*moving);
                          });
            } else {
                // One flag per side, because units in the same call may go to different receivers.
                bool& met = receiver->isMyteam ? localReceiverMet : otherReceiverMet;
                // Prepares each receiving hand once, at the first unit bound for it, using the
                // length of the list that unit is in.
                if (!met) {
                    met = true;
                    receiver->SetPreHandCardCount(static_cast<std::int32_t>(list.size()));
                    receiver->RearrangeHand(nullptr);
                }
                // The hand is counted again for each unit. One that finds it full dies in place of
                // returning, gets a toast and does not lengthen the wait.
                if (CountCards(*receiver, CardZoneType::Hand) >= maxCardOnHand) {
                    MoveDead(*unit);
                    ShowHandFullToast(*receiver, kToastInterval * i);
                    continue;
                }
                const RuntimeCardPtr card = FreshCardFor(*unit->runtimeCard, *receiver);
                CutCost(card, data.nValue2);
                // The card joins the hand before the move is shown, so the move has a card to aim
                // at; RevealHandCard shows it when the move is over.
                PutHiddenHandCard(*receiver, card);
                mBattle.GetPresenter().PlayMoveBoardUnitToHand(*unit, *receiver, *card, moveDelay);
                DeferStep(moveDelay + CardPlayTimings::kBoardUnitToHandMove, [unitRef, receiverRef, card](SystemEffect& self) {
                    // The two refs are tested separately: if the unit has gone in the meantime,
                    // the card in the hand is still revealed.
                    if (BoardUnitBase* moving = unitRef.Get()) {
                        MoveToOtherZone(*moving);
                    }
                    if (Player* toSide = receiverRef.Get()) {
                        self.RevealHandCard(*toSide, card, InGameCommonVFXType::MOVE_TO_CREATE_CARD);
                    }
                });
            }
            // The third unit of a list (i = 2) needs the record's delay plus three move delays.
            // The longest list decides the result.
            wait = std::max(wait, data.nEffectDelayTime + systemEffect_delayMoveDelay * (i + 1));
        }
    }
    return wait;
}

float SystemEffect::SystemEffect_U_Field_To_Hand(const SystemEffectData& data, UnitList& lTarget) {
    return ReturnUnits(data, lTarget, false);
}

float SystemEffect::SystemEffect_U_Field_To_Deck(const SystemEffectData& data, UnitList& lTarget) {
    return ReturnUnits(data, lTarget, true);
}

float SystemEffect::SystemEffect_U_Field_Copy(const SystemEffectData& data, UnitList& lTarget) {
    std::vector<BoardUnitBase*> units;
    for (UnitBase* target : lTarget) {
        // The card is required here because the owner lookup and the summon below use it without
        // testing it again.
        if (BoardUnitBase* unit = AsBoardUnit(target); unit && unit->runtimeCard) {
            units.push_back(unit);
        }
    }
    // The limit nValue2 applies only with a filter index; without one, GetFilterUnitList returns
    // all units and just the free slots below cut the list.
    std::vector<BoardUnitBase*> picked =
        SystemEffectFilter::GetFilterUnitList(data, units, data.nValue2, mBattle.GetRandomSync());
    if (picked.empty()) {
        return kShortWait;
    }
    // The owner of the first picked unit decides the receiver for the whole list, even if the
    // units belong to different sides.
    const auto owner = picked.front()->runtimeCard->GetOwnerPlayer();
    // A value of 1 keeps the copies on that owner's side; any other value gives them to the
    // opponent.
    Player* receiver =
        data.nValue1 == 1 ? mBattle.GetPlayer(owner.get()) : mBattle.GetOponentPlayer(owner.get());
    if (!receiver) {
        return kShortWait;
    }
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    const std::int32_t room = conf.slotMax - CountCards(*receiver, CardZoneType::Board);
    if (room <= 0) {
        return kShortWait;
    }
    if (picked.size() > static_cast<std::size_t>(room)) {
        picked.resize(static_cast<std::size_t>(room));
    }
    // The summon gets the units' own cards as patterns. The units themselves stay on the board.
    std::vector<RuntimeCardPtr> originals;
    for (BoardUnitBase* unit : picked) {
        mBattle.GetPresenter().ShowEffect(InGameCommonVFXType::COPY_UNIT_CHIP, *unit);
        originals.push_back(unit->runtimeCard);
    }
    mBattle.FromCardsToFieldSummonUnit(
        *receiver, systemEffect_delayCopyTime + systemEffect_dalayAddTime + conf.systemEffectStartDeley,
        std::move(originals));
    // A fixed wait, independent of how many units are copied.
    return data.nEffectDelayTime + conf.systemEffectStartEndDeley;
}

float SystemEffect::SystemEffect_U_Grave(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                         UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        // Only board units lose hit points. The aura and the wait below apply to other targets as
        // well.
        if (AsBoardUnit(target)) {
            if (const auto stats = EffectTargetKinds::StatsOf(*target)) {
                // Whatever its status: no immortality test here.
                stats->AddHP(useCard.get(), -stats->GetHp(), SystemEffectType::none);
            }
        }
        ShowAtTarget(InGameCommonVFXType::AURA_RED, data.eSystemEffectType, *target);
        wait = data.nEffectDelayTime;
    }
    return wait;
}
