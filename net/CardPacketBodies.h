#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/CardData.h"
#include "net/CollectionData.h"
#include "net/PacketBody.h"
#include "net/UserCardDeckData.h"

// The card and deck messages: the owned-card list.

struct RQGetAllCardListPacketBody : PacketBody {
    int64_t userKey = 0;
};

// A list the reply leaves out is not the same as an empty one: only an empty one empties the player's set.
struct RSGetAllCardListPacketBody : PacketBody {
    std::optional<std::vector<WebCardData>> cards;
    std::optional<std::vector<UserCardDeckData>> decks;
    std::optional<std::vector<CollectionData>> collectionDatas;
};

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
