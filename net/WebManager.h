#pragma once

#include <cstdint>
#include <string>

#include "foundation/MonoSingleton.h"
#include "net/DomainType.h"

// The single network client. It starts with the other managers; its requests join as the server client grows.
class WebManager : public GameCore::Pattern::MonoSingleton<WebManager> {
public:
    static constexpr int32_t kDefaultPort = 80;

    void Initialize();

    // The web server's address, taken from the server-information answer.
    void SetDomain(DomainType domain, std::string hostURL);
    const std::string& GetHost() const { return mHost; }
    int32_t GetPort() const { return mPort; }
    DomainType GetDomainType() const { return mDomainType; }

    bool HasPendingRequest() const { return !mPendingRequest.empty(); }

private:
    DomainType mDomainType = DomainType::Dev;
    std::string mHost;
    int32_t mPort = kDefaultPort;
    std::string mPendingRequest;
};
