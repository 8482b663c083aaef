#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "services/ILogSender.h"

// Hands each analytics event to every registered sender, in order.
class LogSender {
public:
    // Replaces the senders with this one.
    void Initialize(std::unique_ptr<ILogSender> sender);
    // Nothing for an empty event name.
    void Send(std::string_view eventName, const ILogSender::ValueMap& values) const;

private:
    std::vector<std::unique_ptr<ILogSender>> LogSenderList;
};
