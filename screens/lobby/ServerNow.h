#pragma once

#include <cstdint>

#include "services/TimeManager.h"

// The server's clock in unix seconds; 0 before the server time is known.
inline int64_t ServerNow() {
    return TimeManager::IsInstance() ? TimeManager::Instance()->GetRealServerTimeLong() : 0;
}
