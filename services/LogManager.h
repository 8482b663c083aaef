#pragma once

#include <string_view>

#include "foundation/Singleton.h"
#include "services/AnalyticsServiceSender.h"
#include "services/LogSender.h"

// The one entry for analytics events, recorded in "<data folder>/analytics/events.jsonl". Events sent
// before Initialize reach nothing.
class LogManager : public GameCore::Pattern::Singleton<LogManager> {
public:
    using ValueMap = ILogSender::ValueMap;

    // Production and beta builds use the default environment; the others name their domain ("Dev", "Qa").
    // A record that cannot be opened is logged and the game goes on without analytics.
    void Initialize(std::string_view environment = AnalyticsServiceSender::kDefaultEnvironment);
    void Send(std::string_view eventName, const ValueMap& valueDic = {});

private:
    LogSender mSender;
};
