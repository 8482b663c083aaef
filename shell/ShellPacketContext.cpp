/*
 * Looks up the account, version and time values again on each call, so a changed login shows in
 * the next envelope without any update here. Only the shop key is kept, moved in at construction.
 */
#include "shell/ShellPacketContext.h"

#include <chrono>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "shell/GameAccountManager.h"

ShellPacketContext::ShellPacketContext(std::string shopSigningKey)
    : mShopSigningKey(std::move(shopSigningKey)) {}

int64_t ShellPacketContext::GetUserKey() const {
    int64_t userKey = 0;
    if (const GameAccountManager* account = GameAccountManager::Existing()) {
        account->HasUserKey(userKey);
    }
    return userKey;
}

std::string ShellPacketContext::GetSessionId() const {
    const GameAccountManager* account = GameAccountManager::Existing();
    return account ? account->LoginAccount().sessionId : std::string();
}

std::string ShellPacketContext::GetAppVersion() const {
    return engine::Application::GetVersion();
}

int64_t ShellPacketContext::GetCurrentTimeMilliseconds() const {
    const auto now = engine::Application::GetClock().UtcNow();
    // The cast truncates: 1,500,999 microseconds since the epoch give 1500.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
}
