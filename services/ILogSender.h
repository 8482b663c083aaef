/*
 * Declares the interface through which a named event and its keyed values are sent to an
 * implementation.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "services/LogData.h"

// Somewhere analytics events go.
class ILogSender {
public:
    using ValueMap = std::map<std::string, LogData>;

    virtual ~ILogSender() = default;
    virtual void Send(std::string_view eventName, const ValueMap& values) = 0;
};
