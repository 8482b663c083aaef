/*
 * Owns the list of senders: Initialize empties it and adds at most one, and with a null sender
 * events go nowhere.
 */
#include "services/LogSender.h"

void LogSender::Initialize(std::unique_ptr<ILogSender> sender) {
    LogSenderList.clear();
    if (sender)
        LogSenderList.push_back(std::move(sender));
}

void LogSender::Send(std::string_view eventName, const ILogSender::ValueMap& values) const {
    if (eventName.empty())
        return;
    for (const std::unique_ptr<ILogSender>& sender : LogSenderList)
        sender->Send(eventName, values);
}
