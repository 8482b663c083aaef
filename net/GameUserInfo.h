#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/CardData.h"

// One player of a match as the game server sends it: who, the arena standing and the deck, top card first.
struct WebGameUserInfo {
    std::int64_t usn = 0;
    std::string nick;
    std::uint16_t lv = 0;
    std::string team;
    std::uint16_t clistcnt = 0;
    std::int32_t arenaPoint = 0;
    std::int32_t totalplaycount = 0;
    std::vector<WebCardData> cardlist;
};

// The same player as a match keeps it in memory; the battle builds a side from it.
struct GameUserInfo {
    std::int64_t usn = 0;
    std::string nick;
    std::uint16_t lv = 0;
    std::string team;
    std::uint16_t clistcnt = 0;
    std::int32_t arenaPoint = 0;
    std::int32_t totalplaycount = 0;
    std::vector<CardData> cardlist;

    // Copies every field and appends one converted card per wire card.
    void CopyValue(const WebGameUserInfo& web);
    static std::vector<GameUserInfo> FromWire(const std::vector<WebGameUserInfo>& list);
};

template <>
struct engine::codec::Fields<WebGameUserInfo> {
    using U = WebGameUserInfo;
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("usn", &U::usn), engine::codec::Field("nick", &U::nick),
        engine::codec::Field("lv", &U::lv), engine::codec::Field("team", &U::team),
        engine::codec::Field("clistcnt", &U::clistcnt), engine::codec::Field("arenaPoint", &U::arenaPoint),
        engine::codec::Field("totalplaycount", &U::totalplaycount),
        engine::codec::Field("cardlist", &U::cardlist));
};

template <>
struct engine::codec::Fields<GameUserInfo> {
    using U = GameUserInfo;
    static constexpr auto kFields = std::make_tuple(
        engine::codec::Field("usn", &U::usn), engine::codec::Field("nick", &U::nick),
        engine::codec::Field("lv", &U::lv), engine::codec::Field("team", &U::team),
        engine::codec::Field("clistcnt", &U::clistcnt), engine::codec::Field("arenaPoint", &U::arenaPoint),
        engine::codec::Field("totalplaycount", &U::totalplaycount),
        engine::codec::Field("cardlist", &U::cardlist));
};
