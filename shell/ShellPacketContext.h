#pragma once

#include <cstdint>
#include <string>

#include "net/PacketContext.h"

// Stamps request envelopes with the open login session (from the account manager), the application
// version and the device clock, and signs purchases with the configured shop key. The key is a secret:
// never log it.
class ShellPacketContext final : public PacketContext {
public:
    explicit ShellPacketContext(std::string shopSigningKey);

    // 0 and "" while no account manager is running.
    int64_t GetUserKey() const override;
    std::string GetSessionId() const override;
    std::string GetAppVersion() const override;
    int64_t GetCurrentTimeMilliseconds() const override;
    std::string GetShopSigningKey() const override { return mShopSigningKey; }

private:
    std::string mShopSigningKey;
};
