/*
 * Fills the kept login from the wire reply and finds a player in it by comparing user keys.
 */
#include "net/GSEncryptionLoginPacket.h"

#include "net/GamePacketBodies.h"

void GSEncryptionLoginPacket::CopyValue(const GSLoginPacket& reply) {
    result = reply.result;
    team = reply.team;
    usercnt = reply.usercnt;
    maxuser = reply.maxuser;
    svrid = reply.svrid;
    roomid = reply.roomid;
    serverTime = reply.serverTime;
    gmode = reply.gmode;
    randomIndex = reply.randomIndex;
    firstAttackUserKey = reply.firstAttackUserKey;
    mulliganSelectTime = reply.mulliganSelectTime;
    lstcnt = reply.lstcnt;
    // Wire entries have another type and need converting; the old list goes, and pointers from
    // GetPlayerbyTeam go with it.
    userlist = GameUserInfo::FromWire(reply.userlist);
    bReLogin = reply.bReLogin;
}

const GameUserInfo* GSEncryptionLoginPacket::GetPlayerbyTeam(bool bMyPlayer, std::int64_t ownUserKey) const {
    for (const GameUserInfo& user : userlist) {
        // With bMyPlayer false the comparison must fail, so the first other user matches.
        if ((user.usn == ownUserKey) == bMyPlayer) {
            return &user;
        }
    }
    return nullptr;
}
