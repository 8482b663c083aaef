#include "net/WebManager.h"

#include <utility>

void WebManager::Initialize() {
    mPendingRequest.clear();
}

void WebManager::SetDomain(DomainType domain, std::string hostURL) {
    mDomainType = domain;
    mHost = std::move(hostURL);
    mPort = kDefaultPort;
}
