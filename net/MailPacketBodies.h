/*
 * Declares the bodies of the mailbox messages and, for each, the Fields table that gives the codec
 * the wire names of its own members. MailOperations fills the request bodies and reads the reply
 * bodies. A body that adds no members inherits the table of PacketBody instead of defining one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/CardData.h"
#include "net/Inventory.h"
#include "net/Mail.h"
#include "net/PacketBody.h"

// The mailbox messages: the list, an open with its rewards, and a send.

struct RQMailListPacketBody : PacketBody {};

struct RSMailListPacketBody : PacketBody {
    std::vector<Mail> mails;
};

struct RQMailOpenPacketBody : PacketBody {
    int64_t mailid = 0;
};

// Carries any number of reward items but at most one card. rewardCardData is empty when the reply
// has none, so it must be checked before it is dereferenced.
struct RSMailOpenPacketBody : PacketBody {
    int64_t openMailid = 0;
    std::vector<Inventory> rewardItems;
    std::optional<WebCardData> rewardCardData;
};

// The wire names are the server's, misspelling included.
struct RQBMailSendPacketody : PacketBody {
    std::string receiver;  // the receiver id in decimal
    std::string content;
};

struct RSBMailSendPacketody : PacketBody {};

template <>
struct engine::codec::Fields<RQMailListPacketBody> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RSMailListPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mails", &RSMailListPacketBody::mails));
};

template <>
struct engine::codec::Fields<RQMailOpenPacketBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("mailid", &RQMailOpenPacketBody::mailid));
};

// The mail id is openMailid here and mailid in the request; both are wire names, so neither can be
// renamed to match the other.
template <>
struct engine::codec::Fields<RSMailOpenPacketBody> {
    using B = RSMailOpenPacketBody;
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("openMailid", &B::openMailid),
                        engine::codec::Field("rewardItems", &B::rewardItems),
                        engine::codec::Field("rewardCardData", &B::rewardCardData));
};

template <>
struct engine::codec::Fields<RQBMailSendPacketody> {
    using B = RQBMailSendPacketody;
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("receiver", &B::receiver),
                                                    engine::codec::Field("content", &B::content));
};

template <>
struct engine::codec::Fields<RSBMailSendPacketody> : engine::codec::Fields<PacketBody> {};
