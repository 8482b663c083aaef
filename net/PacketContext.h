#pragma once

#include <cstdint>
#include <string>

// What a request envelope is stamped and signed with. The application shell answers for the signed-in
// account, the application, the device clock and the configuration; tests answer with fixed values.
class PacketContext {
public:
    virtual ~PacketContext() = default;

    // The signed-in player's user key; 0 while nobody is signed in.
    virtual int64_t GetUserKey() const = 0;
    // The login session id of the signed-in account; "" before sign-in.
    virtual std::string GetSessionId() const = 0;
    virtual std::string GetAppVersion() const = 0;
    // The device clock's current UTC time in Unix milliseconds.
    virtual int64_t GetCurrentTimeMilliseconds() const = 0;
    // The key shared with the web server for purchase signatures; a setting of the configuration.
    virtual std::string GetShopSigningKey() const = 0;
};
