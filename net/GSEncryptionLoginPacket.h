#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/codec/MessagePack.h"
#include "net/GameLoginFields.h"
#include "net/GameUserInfo.h"

struct GSLoginPacket;

// The game server's login answer as the client keeps it for the whole process: the battle reads the
// random index, the first mover, the players, the room and the mulligan deadline from it.
struct GSEncryptionLoginPacket {
    std::uint8_t result = 0;
    std::string team;
    std::uint8_t usercnt = 0;
    std::uint8_t maxuser = 0;
    std::int32_t svrid = 0;
    std::int32_t roomid = 0;
    std::uint32_t serverTime = 0;
    std::uint8_t gmode = 0;
    std::int64_t randomIndex = 0;
    std::int64_t firstAttackUserKey = 0;
    // Server seconds; the ready notice replaces it with the mulligan deadline.
    std::int32_t mulliganSelectTime = 0;
    std::uint16_t lstcnt = 0;
    std::vector<GameUserInfo> userlist;
    bool bReLogin = false;

    // Copies every field; the player list is replaced by the converted reply list.
    void CopyValue(const GSLoginPacket& reply);
    // The first player whose key is the own key (bMyPlayer) or another; null when there is none.
    const GameUserInfo* GetPlayerbyTeam(bool bMyPlayer, std::int64_t ownUserKey) const;
};

template <>
struct engine::codec::Fields<GSEncryptionLoginPacket> {
    static constexpr auto kFields = GameLoginFields<GSEncryptionLoginPacket>();
};
