// Draw and deck effects. The draws are deferred: the handler prepares the deck and the side draws when the
// start delay has passed. The top of a deck is its card at index 0.
#include <algorithm>

#include "battle/BattleTables.h"
#include "battle/EffectTargetKinds.h"
#include "battle/ISystemEffectBattle.h"
#include "battle/ISystemEffectPresenter.h"
#include "battle/SystemEffect.h"
#include "battle/SystemEffectFilter.h"

using Duelframe::Player;
using Duelframe::RuntimeZone;
using EffectTargetKinds::AsPlayer;
using EffectTargetKinds::CountCards;
using EffectTargetKinds::CutCost;

namespace {

constexpr float kStartDelayExtra = 0.3f;
constexpr float kDrawInterval = 0.1f;
constexpr float kDeleteInterval = 0.25f;

// The configured start delay plus a fixed 0.3. The draw effects below pass it through
// CalcurateModeDelay before handing it to DrawLater.
float StartDelay() {
    return BattleTables::GetSystemConf().systemEffectStartDeley + kStartDelayExtra;
}

// The wait grows by kDrawInterval per card: 3 draws add 0.3 to the record's delay and the
// configured end delay. The count is used as given and is not checked against the deck.
float DrawWait(const SystemEffectData& data, std::int32_t drawn) {
    return data.nEffectDelayTime + kDrawInterval * static_cast<float>(drawn) +
           BattleTables::GetSystemConf().systemEffectStartEndDeley;
}

}  // namespace

// Cuts costs at once and leaves the drawing of nValue2 cards to DrawLater. The wait is overwritten
// per side, so the last side with a deck decides it; without such a side the result is 0.
float SystemEffect::SystemEffect_P_Draw(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* deck = side ? side->GetZone(CardZoneType::Deck) : nullptr;
        if (!deck) {
            continue;
        }
        // The cut goes to the top cards now, ahead of the delayed draw, so cut and draw meet on
        // the same cards as long as the top of the deck stays as it is. An nValue1 of 0 or less
        // skips the step.
        if (data.nValue1 > 0) {
            const auto& cards = deck->GetCards();
            // Bounded at both ends: an nValue2 of 3 on a deck of 2 gives 2, and a negative nValue2
            // gives 0, so the index below stays inside the deck. DrawLater still gets the full
            // nValue2.
            const auto cheaper =
                std::min<std::int64_t>(std::max(data.nValue2, 0), static_cast<std::int64_t>(cards.size()));
            for (std::int64_t i = 0; i < cheaper; ++i) {
                CutCost(cards[static_cast<std::size_t>(i)], data.nValue1);
            }
        }
        DrawLater(*side, mBattle.CalcurateModeDelay(StartDelay(), false), data.nValue2);
        wait = std::max(DrawWait(data, data.nValue2), kShortWait);
    }
    return wait;
}

// Walks the deck from the top and brings cards that pass the record's filter to index 0, until
// nValue2 are found or the deck ends. The draw then asks for the number found, which are exactly
// the cards now on top.
float SystemEffect::SystemEffect_P_Draw_Search(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* deck = side ? side->GetZone(CardZoneType::Deck) : nullptr;
        if (!deck) {
            continue;
        }
        const float startDelay = mBattle.CalcurateModeDelay(StartDelay(), false);
        // A list walk, not zone operations: the found card is put on top and then taken out of its old
        // place by position. The zone's insert would ignore a card it already holds, and removing by value
        // afterwards would take the card out of the deck altogether.
        std::vector<RuntimeCardPtr>& cards = deck->GetCards();
        std::int32_t found = 0;
        std::size_t k = 0;
        // The count is tested after the body, so the top card is examined whatever nValue2 is. The
        // size check at the head ends the walk on an empty or exhausted deck.
        do {
            if (k >= cards.size()) {
                break;
            }
            // Copied, not referenced: the insert and erase below shift the elements, and a
            // reference into the vector would no longer name this card.
            const RuntimeCardPtr card = cards[k];
            if (SystemEffectFilter::CheckFilter(*card, data)) {
                CutCost(card, data.nValue1);
                cards.insert(cards.begin(), card);
                // The insert has pushed the old entry from k to k + 1. With A B C and a match at k
                // = 2, the deck becomes C A B C and then, without index 3, C A B. A later match
                // lands above an earlier one, so matches end up in reverse deck order.
                cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(k + 1));
                ++found;
            }
            // Moving a card from k to the front leaves everything behind k in place, so the next
            // index is the next unexamined card.
            ++k;
        } while (found < data.nValue2);
        DrawLater(*side, startDelay, found);
        wait = mBattle.CalcurateModeDelay(std::max(startDelay, DrawWait(data, found)), false);
    }
    return wait;
}

// Draws a side up to the opponent's hand size. A side that already holds as many cards draws
// nothing but still sets the wait to the start delay.
float SystemEffect::SystemEffect_P_Draw_Equal(const SystemEffectData& data, UnitList& lTarget) {
    float wait = 0;
    const float startDelay = StartDelay();
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        if (!side) {
            continue;
        }
        wait = startDelay;
        const Player* opponent = mBattle.GetOponentPlayer(side->playerInfo.get());
        // Ends the effect for the remaining targets too; draws already handed to DrawLater for
        // earlier ones are not taken back.
        if (!opponent) {
            return startDelay;
        }
        // With 5 cards in the opponent's hand and 2 in this one, the lack is 3. Both hands are
        // counted now, not when the delayed draw happens.
        const std::int32_t lack =
            CountCards(*opponent, CardZoneType::Hand) - CountCards(*side, CardZoneType::Hand);
        if (lack <= 0) {
            continue;
        }
        DrawLater(*side, mBattle.CalcurateModeDelay(startDelay, false), lack);
        wait = std::max(startDelay, DrawWait(data, lack));
    }
    return wait;
}

float SystemEffect::SystemEffect_P_Deck_Add(const SystemEffectData& data, UnitList& lTarget) {
    float wait = kShortWait;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* deck = side ? side->GetZone(CardZoneType::Deck) : nullptr;
        if (!deck) {
            continue;
        }
        // nValue1 is the card index and nValue2 the number of cards. Each card takes an instance
        // id of its own from the side, so equal cards remain distinguishable.
        for (std::int32_t i = 0; i < data.nValue2; ++i) {
            auto card = RuntimeCard::Create();
            card->SetInfo(static_cast<std::int64_t>(data.nValue1), side->playerInfo->TakeCardInstanceId(),
                          side->playerInfo);
            // The position is asked for again per card because the deck has grown by the cards
            // already inserted; i serves as the offset, so the draws from one seed type differ.
            deck->InsertCard(GetRandomDeckPosition(*deck, data.eRandomSeedType, i), card, false);
        }
        wait = data.nEffectDelayTime;
    }
    return wait;
}

float SystemEffect::SystemEffect_P_Deck_To_Field(const SystemEffectData& data, UnitList& lTarget) {
    float wait = kShortWait;
    const BEConfiguration& conf = BattleTables::GetSystemConf();
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* deck = side ? side->GetZone(CardZoneType::Deck) : nullptr;
        Player* receiver = side ? GetReceivingSide(*side, data.nValue1) : nullptr;
        if (!deck || !receiver) {
            continue;
        }
        // A list of its own, so the removals from the deck below do not disturb the loop over it.
        std::vector<RuntimeCardPtr> picked = PickCards(data, deck->GetCards(), data.nValue2);
        // Free board slots of the receiver, which need not be the side that owns the deck. A full
        // board leaves the deck untouched, since no card has been removed yet.
        const std::int32_t room = conf.slotMax - CountCards(*receiver, CardZoneType::Board);
        if (room <= 0) {
            continue;
        }
        if (picked.size() > static_cast<std::size_t>(room)) {
            picked.resize(static_cast<std::size_t>(room));
        }
        for (std::size_t i = 0; i < picked.size(); ++i) {
            mBattle.GetPresenter().DelayShowDeckEffect(InGameCommonVFXType::USE_DECK_CARD, *side,
                                                       systemEffect_delayUseTime * static_cast<float>(i));
            // The card leaves the deck immediately; only its effect is staggered by i.
            deck->RemoveCard(picked[i], true);
        }
        // Taken before the list is moved into the summon call, because the wait below needs the
        // count as well.
        const auto moved = static_cast<float>(picked.size());
        // The summon is delayed by one use time per card, so it follows the staggered deck
        // effects: for 3 cards, the add time plus three use times.
        mBattle.FromCardsToFieldSummonUnit(
            *receiver, systemEffect_dalayAddTime + systemEffect_delayUseTime * moved, std::move(picked));
        wait = std::max(wait, data.nEffectDelayTime + systemEffect_delayUseTime * moved);
    }
    return wait;
}

float SystemEffect::SystemEffect_P_Deck_Delete(const SystemEffectData& data, UnitList& lTarget) {
    float wait = kShortWait;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        RuntimeZone* deck = side ? side->GetZone(CardZoneType::Deck) : nullptr;
        if (!deck) {
            continue;
        }
        // Here nValue1 is the count. Four picked cards start their effects at 0, 0.25, 0.5 and
        // 0.75, and the wait is at least 1.0 plus the record's delay.
        const std::vector<RuntimeCardPtr> picked = PickCards(data, deck->GetCards(), data.nValue1);
        for (std::size_t i = 0; i < picked.size(); ++i) {
            mBattle.GetPresenter().DelayShowDeckEffect(InGameCommonVFXType::REMOVE_DECK_CARD, *side,
                                                       kDeleteInterval * static_cast<float>(i));
            deck->RemoveCard(picked[i], true);
        }
        wait = std::max(wait, kDeleteInterval * static_cast<float>(picked.size()) + data.nEffectDelayTime);
    }
    return wait;
}

float SystemEffect::SystemEffect_P_Deck_Copy_To_Hand(const SystemEffectData& data, UnitList& lTarget) {
    float wait = kShortWait;
    const std::int32_t maxCardOnHand = BattleTables::GetSystemConf().maxCardOnHand;
    for (UnitBase* target : lTarget) {
        Player* side = AsPlayer(target);
        if (!side) {
            continue;
        }
        // Ends the whole effect, later targets included, before a card is picked.
        if (data.nValue2 <= 0) {
            return kShortWait;
        }
        std::vector<RuntimeCardPtr> picked =
            PickCards(data, EffectTargetKinds::CardsOf(*side, CardZoneType::Deck), data.nValue2);
        Player* receiver = GetReceivingSide(*side, data.nValue1);
        // A full hand also resets the wait an earlier side may have set.
        if (!receiver || CountCards(*receiver, CardZoneType::Hand) >= maxCardOnHand) {
            wait = kShortWait;
            continue;
        }
        // The test above leaves at least 1 here, so the conversion to an unsigned size cannot
        // wrap.
        const auto room = static_cast<std::size_t>(maxCardOnHand - CountCards(*receiver, CardZoneType::Hand));
        if (picked.size() > room) {
            picked.resize(room);
        }
        const auto count = static_cast<std::int32_t>(picked.size());
        for (std::int32_t i = 0; i < count; ++i) {
            mBattle.GetPresenter().DelayShowDeckEffect(InGameCommonVFXType::COPY_CARD, *side,
                                                       systemEffect_delayCopyTime * static_cast<float>(i));
        }
        receiver->SetPreHandCardCount(count);
        receiver->RearrangeHand(nullptr);
        // The picked cards stay in the deck; the receiver gets copies under its own instance ids.
        // A copy whose SetInfo fails is skipped, though its id is already taken and its time slot
        // stays empty.
        for (std::int32_t i = 0; i < count; ++i) {
            auto copy = RuntimeCard::Create();
            if (!copy->SetInfo(*picked[static_cast<std::size_t>(i)],
                               receiver->playerInfo->TakeCardInstanceId(), receiver->playerInfo)) {
                continue;
            }
            // The copy time is multiplied by the full count, so the first new card comes after all
            // copy effects have started; after that the cards follow one create time apart.
            AddNewHandCard(*receiver, copy,
                           systemEffect_dalayAddTime +
                               systemEffect_delayCopyTime * static_cast<float>(count) +
                               systemEffect_delayCreateTime * static_cast<float>(i));
        }
        wait = std::max(data.nEffectDelayTime + systemEffect_delayCopyTime * static_cast<float>(count),
                        kShortWait);
    }
    return wait;
}
