#pragma once

#include <string>

#include "services/AnalyticsEventFile.h"
#include "services/ILogSender.h"

// Records each event as a JSON line {"time", "environment", "name", "values"} in the analytics file,
// numbers typed as numbers.
class AnalyticsServiceSender : public ILogSender {
public:
    static constexpr const char* kDefaultEnvironment = "production";

    AnalyticsServiceSender(AnalyticsEventFile file, std::string environment)
        : mFile(std::move(file)), mEnvironment(std::move(environment)) {}

    void Send(std::string_view eventName, const ValueMap& values) override;

private:
    AnalyticsEventFile mFile;
    std::string mEnvironment;
};
