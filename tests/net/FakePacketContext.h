/*
 * Each getter returns its own public field, so a test can change a field between two calls and the
 * next call gives the new value, with no real clock or session involved.
 */
#pragma once

#include <cstdint>
#include <string>

#include "net/PacketContext.h"

// Fixed answers for envelope tests.
struct FakePacketContext final : PacketContext {
    int64_t userKey = 100001;
    std::string sessionId = "session-7f3a";
    std::string version = "0.1.0";
    int64_t nowMs = 1767052800123;
    std::string shopKey = "k9Xq2Lm7v";

    int64_t GetUserKey() const override { return userKey; }
    std::string GetSessionId() const override { return sessionId; }
    std::string GetAppVersion() const override { return version; }
    int64_t GetCurrentTimeMilliseconds() const override { return nowMs; }
    std::string GetShopSigningKey() const override { return shopKey; }
};
