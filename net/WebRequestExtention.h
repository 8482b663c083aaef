#pragma once

#include "engine/net/HttpClient.h"

namespace WebRequestExtention {

// True for a missing response, a network failure, a time-out or an HTTP error status.
inline bool IsError(const engine::HttpResponse* response) {
    return response == nullptr || response->IsError();
}

}  // namespace WebRequestExtention
