#pragma once

#include "battle/GameUserInfo.h"
#include "net/GSEncryptionLoginPacket.h"

// What the battle driver reads of the game server's login answer: where the shared random table starts,
// who moves first, both players with their decks, the mulligan deadline and the room.
using GameServerLogin = GSEncryptionLoginPacket;
