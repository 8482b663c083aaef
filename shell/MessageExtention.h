#pragma once

#include <memory>

#include "shell/IMessage.h"

// The message channel to the root from any part of the client.
class MessageExtention {
public:
    // Dispatches at once; false when no root exists or nobody handled the message.
    static bool Send(const IMessage& msg);
    // Queues the message for the root's next frame; dropped when no root exists.
    static void Post(std::unique_ptr<IMessage> msg);
};
