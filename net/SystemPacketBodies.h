/*
 * Plain message structs, each paired with an engine::codec::Fields specialization that lists the
 * members the codec works through and their names. RQ types are what the client sends and RS types
 * what it receives, and UserOperations hands such pairs to LobbyRequests for the table reload and
 * the customer-service messages. Messages without fields of their own inherit the field list of
 * PacketBody. A member takes part in a message only when its Fields table names it, so adding one
 * means editing both places.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/PacketBody.h"

// System messages: the reload of the server's tables, the customer-service requests, and the server
// clock and download log the message set declares.

struct RQReloadServerCSV : PacketBody {};
struct RSReloadServerCSV : PacketBody {};

struct RQCustomerSatisfactionBody : PacketBody {
    int16_t type = 0;
    // Holds more than the player's own text: UserOperations appends the device's memory and disk
    // figures to it before sending.
    std::string request;
    std::string email;
};

struct RSCustomerSatisfactionBody : PacketBody {};

// Sent bare, before any sign-in.
struct RQCustomerSatisfactionGuestBody : RQCustomerSatisfactionBody {
    // UserOperations sets the inherited type, request and email, then passes the whole body to
    // FillDeviceFacts together with the SignInHost.
    std::string udid;
    std::string os;
    std::string device;
    std::string country;
    std::string language;
    std::string timeZone;
    std::string version;
};

struct RSCustomerSatisfactionGuestBody : PacketBody {};

struct RSServerTime : PacketBody {
    int64_t time = 0;
};

struct RQResourceDownloadLogBody : PacketBody {
    int16_t type = 0;
    int64_t time = 0;
    uint64_t size = 0;
    int64_t duration = 0;
    std::string timeZone;
    std::string country;
};

struct RSResourceDownloadLogBody : PacketBody {
    int16_t isFirst = 0;
};

// An empty message still needs its own specialization: templates are matched by exact type, so the
// one for PacketBody is not picked up for a struct derived from it.
template <>
struct engine::codec::Fields<RQReloadServerCSV> : engine::codec::Fields<PacketBody> {};
template <>
struct engine::codec::Fields<RSReloadServerCSV> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RQCustomerSatisfactionBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("type", &RQCustomerSatisfactionBody::type),
                        engine::codec::Field("request", &RQCustomerSatisfactionBody::request),
                        engine::codec::Field("email", &RQCustomerSatisfactionBody::email));
};

template <>
struct engine::codec::Fields<RSCustomerSatisfactionBody> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RQCustomerSatisfactionGuestBody> {
    using B = RQCustomerSatisfactionGuestBody;
    // The three inherited entries come first, then the seven declared by this struct, ten in all.
    // Because the base table is reused, a field added there reaches the guest message as well.
    static constexpr auto kFields = std::tuple_cat(
        engine::codec::Fields<RQCustomerSatisfactionBody>::kFields,
        std::make_tuple(
            engine::codec::Field("udid", &B::udid), engine::codec::Field("os", &B::os),
            engine::codec::Field("device", &B::device), engine::codec::Field("country", &B::country),
            engine::codec::Field("language", &B::language), engine::codec::Field("timeZone", &B::timeZone),
            engine::codec::Field("version", &B::version)));
};

template <>
struct engine::codec::Fields<RSCustomerSatisfactionGuestBody> : engine::codec::Fields<PacketBody> {};

template <>
struct engine::codec::Fields<RSServerTime> {
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("time", &RSServerTime::time));
};

template <>
struct engine::codec::Fields<RQResourceDownloadLogBody> {
    using B = RQResourceDownloadLogBody;
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("type", &B::type), engine::codec::Field("time", &B::time),
        engine::codec::Field("size", &B::size), engine::codec::Field("duration", &B::duration),
        engine::codec::Field("timeZone", &B::timeZone), engine::codec::Field("country", &B::country));
};

template <>
struct engine::codec::Fields<RSResourceDownloadLogBody> {
    static constexpr auto kFields =
        std::make_tuple(engine::codec::Field("isFirst", &RSResourceDownloadLogBody::isFirst));
};
