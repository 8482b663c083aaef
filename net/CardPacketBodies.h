/*
 * Defines the bodies of the card and deck messages and tells the codec how to read and write them.
 * RQ types are requests and RS types are replies; CardOperations fills the former and applies the
 * latter. Each body has an engine::codec::Fields specialization that pairs wire names with
 * members. A new member therefore needs an entry there too, or it is not among the fields listed
 * for the codec.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/CardData.h"
#include "net/CollectionData.h"
#include "net/CollectionQuestCompleteData.h"
#include "net/Inventory.h"
#include "net/PacketBody.h"
#include "net/PurchaseApiData.h"
#include "net/UserCardDeckData.h"

// The card and deck messages: the owned-card list, the wallet flag, locks, pack buys, deck slots and names,
// upgrades and collection rewards. A record the reply may leave out is optional, so that its absence is seen.

struct RQGetAllCardListPacketBody : PacketBody {
    int64_t userKey = 0;
};

// A list the reply leaves out is not the same as an empty one: only an empty one empties the player's set.
struct RSGetAllCardListPacketBody : PacketBody {
    // Each list is optional on its own, so a reply may refresh one set and leave the other two
    // alone.
    std::optional<std::vector<WebCardData>> cards;
    std::optional<std::vector<UserCardDeckData>> decks;
    std::optional<std::vector<CollectionData>> collectionDatas;
};

// The quoted string is the name on the wire and the member pointer is where the value lives. The
// member can be renamed freely, but changing the string changes the message.
template <>
struct engine::codec::Fields<RQGetAllCardListPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("userKey", &RQGetAllCardListPacketBody::userKey));
};

template <>
struct engine::codec::Fields<RSGetAllCardListPacketBody> {
    using B = RSGetAllCardListPacketBody;
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("cards", &B::cards), engine::codec::Field("decks", &B::decks),
                        engine::codec::Field("collectionDatas", &B::collectionDatas));
};

// Carries nothing beyond what PacketBody has.
struct RQGetWalletDataPacketBody : PacketBody {};

struct RSGetWalletDataPacketBody : PacketBody {
    bool madeWallet = false;
};

struct RQCardLockPacketBody : PacketBody {
    int64_t cardSN = 0;
    bool cardLock = false;
};

// Repeats the serial and the flag, which lets the handler update the right card without
// remembering what was asked.
struct RSCardLockPacketBody : PacketBody {
    int64_t cardSN = 0;
    bool cardLock = false;
};

struct RQCardPackBuyPacketBody : PacketBody {
    int64_t shopID = 0;
};

struct RSCardPackBuyPacketBody : PacketBody {
    // Optional, so that a reply without purchase records leaves the stored ones as they are.
    std::optional<std::vector<PurchaseApiData>> purchaseApiDatas;
    // A plain list, because the handler treats no cards and no list alike: nothing is stored or
    // shown.
    std::vector<WebCardData> buyCardDatas;
};

struct RQCardDeckSlotOpenPacketBody : PacketBody {
    int64_t openSlot = 0;
};

struct RSCardDeckSlotOpenPacketBody : PacketBody {
    // The handler asks for this through Required, whereas userGoldData is simply skipped when it
    // is absent.
    std::optional<UserCardDeckData> openCardDeckData;
    // The player's gold after the slot was opened; its mCount replaces the held amount, so it is a
    // total and not a difference.
    std::optional<Inventory> userGoldData;
};

struct RQCardDeckSlotSavePacketBody : PacketBody {
    // Not optional, unlike the reply's deck, since a save request has a deck to send.
    UserCardDeckData openCardDeckData;
};

struct RSCardDeckSlotSavePacketBody : PacketBody {
    // The deck as the server reports it, which the handler stores in place of the one sent.
    std::optional<UserCardDeckData> openCardDeckData;
};

struct RQCardDeckChangeNamePacketBody : PacketBody {
    int32_t deckSlot = 0;
    std::string deckName;
};

// Decoded for the callback's result; the handler writes neither field to the player's state.
struct RSCardDeckChangeNamePacketBody : PacketBody {
    int32_t deckSlot = 0;
    std::string deckName;
};

struct RQCardUpgradPacketBody : PacketBody {
    int64_t upgradCardSN = 0;
    std::vector<int64_t> mResourceCardSNList;
};

struct RSCardUpgradPacketBody : PacketBody {
    // Decides whether the cards and decks below are applied. Gold is applied either way.
    bool result = false;
    int64_t upgradCardSN = 0;
    // The cards used up, which the handler deletes one by one after a successful upgrade.
    std::vector<int64_t> mResourceCardSNList;
    // Expected only when result is true; the handler does not look for it otherwise.
    std::optional<WebCardData> sUpgradeResultCardData;
    // None keeps the player's decks, while an empty list is passed on as a real, empty set.
    std::optional<std::vector<UserCardDeckData>> lDeckDatas;
    // A new total rather than the price: the handler sets the gold to this value without
    // subtracting.
    int64_t gold = 0;
};

struct RQCardUpgradCompletePacketBody : PacketBody {
    int32_t completeSlot = 0;
};

struct RSCardUpgradCompletePacketBody : PacketBody {
    // When this is missing, the handler shows and stores nothing.
    std::optional<WebCardData> upgradeCard;
};

struct RQCollectionRewardPacketBody : PacketBody {
    int32_t collectionIndex = 0;
};

struct RSCollectionRewardPacketBody : PacketBody {
    // The claimed collection's record, kept in the player's state once the reply is handled.
    std::optional<CollectionQuestCompleteData> collectionQuestCompleteData;
};

// Inherits the base body's field list because this request adds no members. The other
// specializations in this header declare a kFields of their own.
template <>
struct engine::codec::Fields<RQGetWalletDataPacketBody> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RSGetWalletDataPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("madeWallet", &RSGetWalletDataPacketBody::madeWallet));
};

template <>
struct engine::codec::Fields<RQCardLockPacketBody> {
    using B = RQCardLockPacketBody;
    // The request and the reply for a lock use the same two wire names but stay separate types, so
    // each needs its own specialization.
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("cardSN", &B::cardSN),
                                                    engine::codec::Field("cardLock", &B::cardLock));
};

template <>
struct engine::codec::Fields<RSCardLockPacketBody> {
    using B = RSCardLockPacketBody;
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("cardSN", &B::cardSN),
                                                    engine::codec::Field("cardLock", &B::cardLock));
};

template <>
struct engine::codec::Fields<RQCardPackBuyPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("shopID", &RQCardPackBuyPacketBody::shopID));
};

template <>
struct engine::codec::Fields<RSCardPackBuyPacketBody> {
    using B = RSCardPackBuyPacketBody;
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("purchaseApiDatas", &B::purchaseApiDatas),
                        engine::codec::Field("buyCardDatas", &B::buyCardDatas));
};

template <>
struct engine::codec::Fields<RQCardDeckSlotOpenPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("openSlot", &RQCardDeckSlotOpenPacketBody::openSlot));
};

template <>
struct engine::codec::Fields<RSCardDeckSlotOpenPacketBody> {
    using B = RSCardDeckSlotOpenPacketBody;
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("openCardDeckData", &B::openCardDeckData),
                        engine::codec::Field("userGoldData", &B::userGoldData));
};

template <>
struct engine::codec::Fields<RQCardDeckSlotSavePacketBody> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("openCardDeckData", &RQCardDeckSlotSavePacketBody::openCardDeckData));
};

template <>
struct engine::codec::Fields<RSCardDeckSlotSavePacketBody> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("openCardDeckData", &RSCardDeckSlotSavePacketBody::openCardDeckData));
};

template <>
struct engine::codec::Fields<RQCardDeckChangeNamePacketBody> {
    using B = RQCardDeckChangeNamePacketBody;
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("deckSlot", &B::deckSlot),
                                                    engine::codec::Field("deckName", &B::deckName));
};

template <>
struct engine::codec::Fields<RSCardDeckChangeNamePacketBody> {
    using B = RSCardDeckChangeNamePacketBody;
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("deckSlot", &B::deckSlot),
                                                    engine::codec::Field("deckName", &B::deckName));
};

template <>
struct engine::codec::Fields<RQCardUpgradPacketBody> {
    using B = RQCardUpgradPacketBody;
    // The spelling of these names, the m prefix included, is part of the message. Tidying it on
    // this side alone would stop the two ends from matching.
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("upgradCardSN", &B::upgradCardSN),
                        engine::codec::Field("mResourceCardSNList", &B::mResourceCardSNList));
};

template <>
struct engine::codec::Fields<RSCardUpgradPacketBody> {
    using B = RSCardUpgradPacketBody;
    // Covers all six members, so the handler can tell a failed upgrade from a successful one and
    // still read the gold.
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("result", &B::result), engine::codec::Field("upgradCardSN", &B::upgradCardSN),
        engine::codec::Field("mResourceCardSNList", &B::mResourceCardSNList),
        engine::codec::Field("sUpgradeResultCardData", &B::sUpgradeResultCardData),
        engine::codec::Field("lDeckDatas", &B::lDeckDatas), engine::codec::Field("gold", &B::gold));
};

template <>
struct engine::codec::Fields<RQCardUpgradCompletePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("completeSlot", &RQCardUpgradCompletePacketBody::completeSlot));
};

template <>
struct engine::codec::Fields<RSCardUpgradCompletePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("upgradeCard", &RSCardUpgradCompletePacketBody::upgradeCard));
};

template <>
struct engine::codec::Fields<RQCollectionRewardPacketBody> {
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("collectionIndex", &RQCollectionRewardPacketBody::collectionIndex));
};

template <>
struct engine::codec::Fields<RSCollectionRewardPacketBody> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field(
        "collectionQuestCompleteData", &RSCollectionRewardPacketBody::collectionQuestCompleteData));
};
