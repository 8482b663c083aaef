#pragma once

#include <map>
#include <string>
#include <string_view>

#include "foundation/Singleton.h"
#include "services/LogData.h"

// Analytics events. Until an analytics service is wired in, every event goes to the engine log.
class LogManager : public GameCore::Pattern::Singleton<LogManager> {
public:
    using ValueMap = std::map<std::string, LogData>;

    void Initialize();
    void Send(std::string_view eventName, const ValueMap& valueDic = {});
};
