// Hand effects: cards created in a hand, moved from it to a deck or the board or nowhere, copied into a
// hand, strengthened, quickened or drained. The picks run over the Hand zone, in hand order.
#include <algorithm>

#include "battle/BattleTables.h"
#include "battle/CardPlayTimings.h"
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/SystemEffect.h"

using Duelframe::Modifier;
using Duelframe::Player;
using Duelframe::RuntimeZone;
using EffectTargetKinds::AsPlayer;
using EffectTargetKinds::CardsOf;
using EffectTargetKinds::CountCards;

namespace {

// Spacing between created cards that enter the hand; the returned wait grows by the same amount
// per card.
constexpr float kNewCardInterval = 0.1f;
constexpr float kToastInterval = 0.5f;

std::int32_t MaxCardOnHand() {
    return BattleTables::GetSystemConf().maxCardOnHand;
}

}  // namespace

// Creates nValue2 cards of index nValue1 in the hand, as far as there is room, and shows toasts
// for the rest.
float SystemEffect::SystemEffect_P_Hand_Add(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        if (!side) {
            continue;
        }
        const std::int32_t room = MaxCardOnHand() - CountCards(*side, CardZoneType::Hand);
        // With a limit of 10, a hand of 9 and an nValue2 of 3, one card is added and two toasts
        // follow, at 0 and 0.5.
        const std::int32_t added = std::min(data.nValue2, room);
        // One toast per card that does not fit, unless the effect asks for more than any hand holds.
        for (std::int32_t i = 0; data.nValue2 <= MaxCardOnHand() && i < data.nValue2 - added; ++i) {
            ShowHandFullToast(*side, kToastInterval * static_cast<float>(i));
        }
        // Returns from the whole effect, so targets after a side that gets no card are not
        // handled. The toasts have been requested by then.
        if (added <= 0) {
            return kShortWait;
        }
        side->SetPreHandCardCount(added);
        side->RearrangeHand(nullptr);
        // Only the added cards take instance ids; those that did not fit use none.
        for (std::int32_t i = 0; i < added; ++i) {
            auto card = RuntimeCard::Create();
            card->SetInfo(static_cast<std::int64_t>(data.nValue1), side->playerInfo->TakeCardInstanceId(),
                          side->playerInfo);
            AddNewHandCard(*side, card, kNewCardInterval * static_cast<float>(i));
        }
        wait = std::max(kNewCardInterval * static_cast<float>(added) + data.nEffectDelayTime, kShortWait);
    }
    return wait;
}

// Moves picked hand cards to the deck of the side that nValue1 selects. The hand and the deck
// change only in the deferred steps, as each card arrives; until then the cards still count as
// being in the hand.
float SystemEffect::SystemEffect_P_Hand_To_Deck(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        Player* receiver = side ? GetReceivingSide(*side, data.nValue1) : nullptr;
        if (!receiver) {
            continue;
        }
        std::vector<RuntimeCardPtr> picked =
            PickCards(data, CardsOf(*side, CardZoneType::Hand), data.nValue2);
        if (picked.empty()) {
            wait = kShortWait;
            continue;
        }
        // The local hand fans out to the right, so its rightmost card leaves first.
        const ISystemEffectPresenter& presenter = mBattle.GetPresenter();
        // Each position is read once and kept beside its card, so the sort compares fixed keys.
        std::vector<std::pair<float, RuntimeCardPtr>> ordered;
        for (const RuntimeCardPtr& card : picked) {
            ordered.emplace_back(presenter.GetHandCardWorldX(*side, *card), card);
        }
        // The other side's hand is taken in the opposite direction, smallest position first. Cards
        // at equal positions keep the order of the pick.
        const bool largestFirst = side->isMyteam;
        std::stable_sort(ordered.begin(), ordered.end(), [largestFirst](const auto& left, const auto& right) {
            return largestFirst ? left.first > right.first : left.first < right.first;
        });
        const auto count = static_cast<std::int32_t>(ordered.size());
        for (std::int32_t i = 0; i < count; ++i) {
            const RuntimeCardPtr card = ordered[static_cast<std::size_t>(i)].second;
            // Cards start one move delay apart, in the sorted order; the same index i is later the
            // seed offset for the deck position.
            const float delay =
                conf.cardHandToDeckDelay + systemEffect_delayMoveDelay * static_cast<float>(i);
            mBattle.GetPresenter().PlayMoveHandCardToDeck(*side, *card, *receiver, delay);
            // The card is captured by value and so lives until the step runs, while the receiver
            // is held by a ref that may have become empty by then.
            DeferStep(delay + CardPlayTimings::kHandCardToDeckMove, [receiverRef = engine::Ref<Player>(receiver), card,
                                                  seedType = data.eRandomSeedType, offset = i,
                                                  last = i == count - 1](SystemEffect& self) {
                Player* toSide = receiverRef.Get();
                RuntimeZone* deck = toSide ? toSide->GetZone(CardZoneType::Deck) : nullptr;
                // Without a deck to go to, the step stops before it touches the hand, and the card
                // stays in it.
                if (!deck) {
                    return;
                }
                self.mBattle.GetPresenter().DelayShowDeckEffect(InGameCommonVFXType::CREATE_DECK_CARD,
                                                                *toSide, 0);
                // Looked up on arrival, so the position suits the deck including the cards that
                // earlier steps have inserted.
                const std::int32_t position = self.GetRandomDeckPosition(*deck, seedType, offset);
                // The deck gets a copy under the receiver's instance id; the original is taken out
                // of the hand further down.
                auto copy = RuntimeCard::Create();
                if (copy->SetInfo(*card, toSide->playerInfo->currentCardInstanceId, toSide->playerInfo)) {
                    deck->InsertCard(position, copy, false);
                }
                // The id moves on whether or not the copy could be made, so the next card does not
                // depend on the outcome.
                ++toSide->playerInfo->currentCardInstanceId;
                // The hand to clear is found through the card's owner, since the captured side is
                // the receiver and may be the opponent.
                const auto owner = card->GetOwnerPlayer();
                if (Player* ownerSide = owner ? self.mBattle.GetPlayer(owner.get()) : nullptr) {
                    if (RuntimeZone* hand = ownerSide->GetZone(CardZoneType::Hand)) {
                        hand->RemoveCard(card, false);
                    }
                    self.mBattle.GetPresenter().DestroyHandCardView(*ownerSide, *card);
                    // The hand closes up once, after the last card, and not after each one.
                    if (last) {
                        ownerSide->RearrangeHand(nullptr);
                    }
                }
            });
        }
        wait = std::max(data.nEffectDelayTime + systemEffect_delayMoveDelay * static_cast<float>(count) +
                            conf.cardDeckToHandDelay,
                        kShortWait);
    }
    return wait;
}

// Takes cards out of the hand at once and passes them to a delayed summon for the side that
// nValue1 selects.
float SystemEffect::SystemEffect_P_Hand_To_Field(const SystemEffectData& data, UnitList& lTarget) {
    float wait = kShortWait;
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        Player* receiver = side ? GetReceivingSide(*side, data.nValue1) : nullptr;
        if (!receiver) {
            continue;
        }
        std::vector<RuntimeCardPtr> taken = PickCards(data, CardsOf(*side, CardZoneType::Hand), data.nValue2);
        const std::int32_t room = conf.slotMax - CountCards(*receiver, CardZoneType::Board);
        // The smallest of free slots, nValue2 and picked cards, but not below 0: with 2 slots, an
        // nValue2 of 3 and 3 picked cards it is 2. The floor matters because a negative number
        // would turn into a huge size in the resize.
        const auto keep = std::max<std::int64_t>(
            std::min<std::int64_t>({room, data.nValue2, static_cast<std::int64_t>(taken.size())}), 0);
        // Cuts from the back, so the first picked cards go and the others remain in the hand.
        taken.resize(static_cast<std::size_t>(keep));
        RuntimeZone* hand = side->GetZone(CardZoneType::Hand);
        for (std::size_t i = 0; i < taken.size() && hand; ++i) {
            // The list still holds the card after the zone has let it go, so the presenter calls
            // below can use it.
            hand->RemoveCard(taken[i], false);
            mBattle.GetPresenter().DestroyHandCardView(*side, *taken[i]);
            // Rearranged at the last card only, when the zone no longer holds any of the taken
            // ones.
            if (i + 1 == taken.size()) {
                side->RearrangeHand(nullptr);
            }
            mBattle.GetPresenter().ShowHandCardEffect(InGameCommonVFXType::USE_HAND_CARD, *side, *taken[i]);
        }
        // Called with an empty list too when nothing was taken; the wait below is the same in that
        // case.
        mBattle.FromCardsToFieldSummonUnit(
            *receiver, systemEffect_delayUseTime + systemEffect_dalayAddTime + conf.systemEffectStartDeley,
            std::move(taken));
        wait = data.nEffectDelayTime + conf.systemEffectStartEndDeley;
    }
    return wait;
}

// Removes up to nValue1 picked cards from the side's own hand. No card goes to another zone here.
float SystemEffect::SystemEffect_P_Hand_Delete(const SystemEffectData& data, UnitList& lTarget) {
    float wait = kShortWait;
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* hand = side ? side->GetZone(CardZoneType::Hand) : nullptr;
        if (!hand) {
            continue;
        }
        // Picked into a separate list, because the loop below shrinks the hand while it runs.
        std::vector<RuntimeCardPtr> taken = PickCards(data, hand->GetCards(), data.nValue1);
        // Bounded by the side's free board slots, as every peer counts it.
        const std::int32_t room = conf.slotMax - CountCards(*side, CardZoneType::Board);
        // With 4 free slots, an nValue1 of 5 and 5 picked cards, 4 are removed; on a full board
        // none are.
        const auto keep = std::max<std::int64_t>(
            std::min<std::int64_t>({room, data.nValue1, static_cast<std::int64_t>(taken.size())}), 0);
        taken.resize(static_cast<std::size_t>(keep));
        // Reset per side, so the result tells whether the last side with a hand lost a card: the
        // record's delay if so, the short wait if not.
        wait = kShortWait;
        for (std::size_t i = 0; i < taken.size(); ++i) {
            hand->RemoveCard(taken[i], false);
            mBattle.GetPresenter().DestroyHandCardView(*side, *taken[i]);
            if (i + 1 == taken.size()) {
                side->RearrangeHand(nullptr);
            }
            mBattle.GetPresenter().ShowHandCardEffect(InGameCommonVFXType::REMOVE_CARD, *side, *taken[i]);
            wait = data.nEffectDelayTime;
        }
    }
    return wait;
}

// Copies hand cards into the hand of the side that nValue1 selects; the originals stay where they
// are.
float SystemEffect::SystemEffect_P_Hand_Copy(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        if (!side) {
            continue;
        }
        // An empty hand ends the effect for the targets that follow as well, unlike a full
        // receiving hand, which only moves on to the next one.
        if (CountCards(*side, CardZoneType::Hand) == 0) {
            return kShortWait;
        }
        std::vector<RuntimeCardPtr> picked =
            PickCards(data, CardsOf(*side, CardZoneType::Hand), data.nValue2);
        Player* receiver = GetReceivingSide(*side, data.nValue1);
        if (!receiver) {
            return kShortWait;
        }
        // Counted on the receiver. When that is the same side, the originals take up room too.
        const std::int32_t room = MaxCardOnHand() - CountCards(*receiver, CardZoneType::Hand);
        if (room <= 0) {
            wait = kShortWait;
            continue;
        }
        // The surplus goes from the front: the last picked cards are kept.
        if (picked.size() > static_cast<std::size_t>(room)) {
            // With room for 2 and five picked, the first three are erased and the last two stay.
            // The other hand effects cut from the back instead, so the two ways are not
            // interchangeable.
            picked.erase(picked.begin(), picked.end() - room);
        }
        const auto count = static_cast<std::int32_t>(picked.size());
        receiver->SetPreHandCardCount(count);
        receiver->RearrangeHand(nullptr);
        for (std::int32_t i = 0; i < count; ++i) {
            const RuntimeCardPtr& original = picked[static_cast<std::size_t>(i)];
            auto copy = RuntimeCard::Create();
            // The instance id is taken before SetInfo can fail, so a skipped copy uses one up.
            if (!copy->SetInfo(*original, receiver->playerInfo->TakeCardInstanceId(), receiver->playerInfo)) {
                continue;
            }
            // Shown at the original in the source hand, while the copy is added to the receiver's
            // hand after a delay that grows with i.
            mBattle.GetPresenter().ShowHandCardEffect(InGameCommonVFXType::COPY_CARD, *side, *original);
            AddNewHandCard(*receiver, copy,
                           systemEffect_dalayAddTime + systemEffect_delayCopyTime * static_cast<float>(i));
        }
        // Based on the number of cards picked, including copies that were skipped.
        wait = std::max(data.nEffectDelayTime + systemEffect_delayCopyTime * static_cast<float>(count),
                        kShortWait);
    }
    return wait;
}

// Shared body of the enhance and quick effects: picks up to nValue2 hand cards and raises attack
// and hit points of each by nValue1. bQuick adds the quick buff on top.
float SystemEffect::StrengthenHand(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                   UnitList& lTarget, bool bQuick) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        if (!side) {
            continue;
        }
        // As in the copy effect, the first empty hand ends the whole call and replaces any wait
        // set before.
        if (CountCards(*side, CardZoneType::Hand) == 0) {
            return kShortWait;
        }
        std::vector<RuntimeCardPtr> taken = PickCards(data, CardsOf(*side, CardZoneType::Hand), data.nValue2);
        // Applied on top of the pick's own limit: an nValue2 of 0 or less leaves no card, whatever
        // PickCards returned.
        const auto keep = std::max<std::int64_t>(
            std::min<std::int64_t>(data.nValue2, static_cast<std::int64_t>(taken.size())), 0);
        taken.resize(static_cast<std::size_t>(keep));
        wait = kShortWait;
        for (const RuntimeCardPtr& card : taken) {
            // The quick buff and the icon depend on this test as well, so a record with an nValue1
            // of 0 gives no buff.
            if (data.nValue1 > 0 && card->statManager) {
                StatManager& stats = *card->statManager;
                // Both stats get the same amount: an nValue1 of 2 turns a 3/4 card into a 5/6 one.
                stats.AddStatValue(StatType::ATK, data.nValue1);
                stats.AddStatValue(StatType::HP, data.nValue1);
                if (bQuick) {
                    stats.AddBuff(StatType::Quick, Modifier(1, 0, data), useCard.get(), true);
                }
                mBattle.GetPresenter().ShowHandCardBuffIconEffect(data.eSystemEffectType, *side, *card);
            }
            // Outside the test above: a picked card sets the full delay even if nothing was added
            // to it.
            wait = data.nEffectDelayTime;
        }
    }
    return wait;
}

float SystemEffect::SystemEffect_P_Hand_Enhance(const SystemEffectData& data, UnitList& lTarget) {
    // The null card is acceptable because the shared body reads useCard only when bQuick is set.
    return StrengthenHand(data, nullptr, lTarget, false);
}

float SystemEffect::SystemEffect_P_Hand_Quick(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                              UnitList& lTarget) {
    return StrengthenHand(data, useCard, lTarget, true);
}

// Drains one picked hand card for the unit of the using card, then removes it if it has no hit
// points left. The using card must not be null: its unit is read without a test.
float SystemEffect::SystemEffect_P_Hand_Drain(const SystemEffectData& data, const RuntimeCardPtr& useCard,
                                              UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* hand = side ? side->GetZone(CardZoneType::Hand) : nullptr;
        if (!hand) {
            continue;
        }
        if (hand->GetCards().empty()) {
            return kShortWait;
        }
        // Always asks for one card; the record's values do not change the count here.
        const std::vector<RuntimeCardPtr> taken = PickCards(data, hand->GetCards(), 1);
        wait = kShortWait;
        // Null when the using card has no unit. The drain is then skipped and the wait stays
        // short, but the removal below still runs.
        const BoardUnitBase* receiver = useCard->ownerUnit.Get();
        for (const RuntimeCardPtr& card : taken) {
            // Icons appear on both the drained card and the receiving unit, and only when Drain
            // reports success.
            if (receiver && Drain(data, *card, useCard.get())) {
                mBattle.GetPresenter().ShowHandCardBuffIconEffect(data.eSystemEffectType, *side, *card);
                mBattle.GetPresenter().ShowBuffIconEffect(data.eSystemEffectType, *receiver);
                wait = data.nEffectDelayTime;
            }
        }
        // A drained card without hit points is gone; a magic card has none to begin with.
        bool removed = false;
        // A second pass, so the stats tested are those after the drain. It looks at the picked
        // cards alone; others in the hand are left as they are.
        for (const RuntimeCardPtr& card : taken) {
            if (card->GetStatManager().GetHp() <= 0) {
                hand->RemoveCard(card, false);
                mBattle.GetPresenter().ShowHandCardEffect(InGameCommonVFXType::REMOVE_CARD, *side, *card);
                mBattle.GetPresenter().DestroyHandCardView(*side, *card);
                removed = true;
            }
        }
        // One rearrangement after the removals, and none if every picked card survived.
        if (removed) {
            side->RearrangeHand(nullptr);
        }
    }
    return wait;
}
