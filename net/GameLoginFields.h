#pragma once

#include <tuple>

#include "engine/codec/MessagePack.h"

// The fields of the game server's login answer by their wire names, for the answer as it arrives and for the
// login the client keeps from it.
template <class Login>
constexpr auto GameLoginFields() {
    using engine::codec::Field;
    return std::make_tuple(
        Field("result", &Login::result), Field("team", &Login::team), Field("usercnt", &Login::usercnt),
        Field("maxuser", &Login::maxuser), Field("svrid", &Login::svrid), Field("roomid", &Login::roomid),
        Field("serverTime", &Login::serverTime), Field("gmode", &Login::gmode),
        Field("randomIndex", &Login::randomIndex), Field("firstAttackUserKey", &Login::firstAttackUserKey),
        Field("mulliganSelectTime", &Login::mulliganSelectTime), Field("lstcnt", &Login::lstcnt),
        Field("userlist", &Login::userlist), Field("bReLogin", &Login::bReLogin));
}
