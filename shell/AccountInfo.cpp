/*
 * Copies the login reply's identifiers into the account and clears the session's part of them.
 */
#include "shell/AccountInfo.h"

#include "net/RSLoginPacketBody.h"

void AccountInfo::Set(const RSLoginPacketBody& loginBody) {
    pid = loginBody.pid;
    userKey = loginBody.userKey;
    sessionId = loginBody.sessionId;
}

void AccountInfo::Reset() {
    pid.clear();
    sessionId.clear();
}
