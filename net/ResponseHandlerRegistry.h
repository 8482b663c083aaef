#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "net/RSCallBackData.h"

// The callers waiting for a reply, one per request name. An entry may hold an empty handler: the wait is
// what ends the sender's wait, whether or not someone is to be called.
class ResponseHandlerRegistry {
public:
    using Handler = std::function<void(const RSCallBackData&)>;

    // Stores the handler unless one waits under the name already. A handler left behind by a dropped
    // game request gives way, so a new request's reply is never answered into the dropped caller.
    void RegisterResponse(const std::string& name, Handler handler);
    // The request behind the handler was dropped; a late reply still reaches it until it is replaced.
    void MarkAbandoned(const std::string& name);
    // Removes and returns the handler waiting under the name; none when nobody waits.
    std::optional<Handler> Take(const std::string& name);
    bool IsWaiting(const std::string& name) const { return mHandlers.contains(name); }
    void Remove(const std::string& name) { mHandlers.erase(name); }
    void Clear() { mHandlers.clear(); }

private:
    struct Waiting {
        Handler handler;
        bool abandoned = false;
    };
    std::map<std::string, Waiting, std::less<>> mHandlers;
};
