/*
 * Declares two purchase request bodies over one shared base, with their codec tables.
 * RQPacket::ReSerialize calls GetSig on the finished body, and the override picks which user's key
 * goes into the signature.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/PacketBody.h"
#include "net/PurchaseApiData.h"

// The fields shared by the two purchase requests.
struct RQShopBuyBasePacketBody : PacketBody {
    int16_t store = 0;
    int32_t productId = 0;
    std::string storeId;
    std::string receipt;
    std::string orderId;
};

// A purchase for the signed-in player; signed with the player's user key.
struct RQBShopBuyPacketBody : RQShopBuyBasePacketBody {
    int16_t isPending = 0;
    std::vector<PurchaseApiData> purchases;

    std::string GetSig(const PacketContext& context) const override;
};

// A purchase paid for another player; signed with the paying user's key.
struct RQShopBuyOtherPacketBody : RQShopBuyBasePacketBody {
    // Both sent as a field and signed; changing it after GetSig leaves the signature computed from
    // the old value.
    int64_t payUser = 0;

    std::string GetSig(const PacketContext& context) const override;
};

// This specialization has to stand above the two below: they read its kFields, and a
// specialization must be declared before its first use.
template <>
struct engine::codec::Fields<RQShopBuyBasePacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("store", &RQShopBuyBasePacketBody::store),
                        engine::codec::Field("productId", &RQShopBuyBasePacketBody::productId),
                        engine::codec::Field("storeId", &RQShopBuyBasePacketBody::storeId),
                        engine::codec::Field("receipt", &RQShopBuyBasePacketBody::receipt),
                        engine::codec::Field("orderId", &RQShopBuyBasePacketBody::orderId));
};

template <>
struct engine::codec::Fields<RQBShopBuyPacketBody> {
    // The base's entries come first, then this body's own. Pointers to base members also work on
    // the derived body, so the shared fields are listed just once.
    static constexpr auto kFields =
        std::tuple_cat(engine::codec::Fields<RQShopBuyBasePacketBody>::kFields,
                       std::make_tuple(engine::codec::Field("isPending", &RQBShopBuyPacketBody::isPending),
                                       engine::codec::Field("purchases", &RQBShopBuyPacketBody::purchases)));
};

template <>
struct engine::codec::Fields<RQShopBuyOtherPacketBody> {
    static constexpr auto kFields =
        std::tuple_cat(engine::codec::Fields<RQShopBuyBasePacketBody>::kFields,
                       std::make_tuple(engine::codec::Field("payUser", &RQShopBuyOtherPacketBody::payUser)));
};
