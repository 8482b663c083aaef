/*
 * Declares the sign-in request and the field table the codec uses to name its members. The values
 * are plain data with defaults, so whatever the sender leaves alone goes out at its default.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/codec/MessagePack.h"
#include "net/PacketBody.h"

// The sign-in request, sent as a bare body. It carries the typed password: never log it.
struct RQLoginPacket : PacketBody {
    int16_t loginType = 0;
    std::string uid;
    std::string udid;
    std::string emailid;
    std::string password;
    std::string os;
    std::string device;
    int16_t platform = 1;
    std::string country;
    std::string language;
    std::string timeZone;
    std::string version;
    std::string pin;
    std::string adid;
    int64_t facebook = 0;
    int32_t duration = 0;
    // Starts at -1, unlike the other integers here: a sender that never sets it sends -1, not 0.
    int16_t linkType = -1;
    std::string linkUid;
    int64_t lastTime = 0;
    int32_t relogin = 0;
};

// The table is separate from the struct: a member added above without an entry here compiles, but
// the codec does not learn of it. The strings are the names on the wire, so renaming a member need
// not change them.
template <>
struct engine::codec::Fields<RQLoginPacket> {
    using P = RQLoginPacket;
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("loginType", &P::loginType), engine::codec::Field("uid", &P::uid),
        engine::codec::Field("udid", &P::udid), engine::codec::Field("emailid", &P::emailid),
        engine::codec::Field("password", &P::password), engine::codec::Field("os", &P::os),
        engine::codec::Field("device", &P::device), engine::codec::Field("platform", &P::platform),
        engine::codec::Field("country", &P::country), engine::codec::Field("language", &P::language),
        engine::codec::Field("timeZone", &P::timeZone), engine::codec::Field("version", &P::version),
        engine::codec::Field("pin", &P::pin), engine::codec::Field("adid", &P::adid),
        engine::codec::Field("facebook", &P::facebook), engine::codec::Field("duration", &P::duration),
        engine::codec::Field("linkType", &P::linkType), engine::codec::Field("linkUid", &P::linkUid),
        engine::codec::Field("lastTime", &P::lastTime), engine::codec::Field("relogin", &P::relogin));
};
