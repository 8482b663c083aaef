#pragma once

#include <optional>

#include "net/GSEncryptionLoginPacket.h"
#include "net/GamePlayActionData.h"
#include "net/MatchPacketBodies.h"

// What the client keeps of the current match: the matching notice that named the game server, the game
// server's login answer (kept for the whole process) and the completion the server asked to re-confirm.
struct GameServerSession {
    std::optional<RSMatchingNoticePacketBody> mGSGameServerInfo;
    std::optional<GSEncryptionLoginPacket> mGSLogin;
    std::optional<GamePlayActionCompleteData> mSyncErrorGamePlayActionCompleteData;
};
