#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/IEvent.h"

// The listeners of one UI event class, in the order they were added.
class UIEventBase {
public:
    using Listener = std::function<void(const IEvent*)>;

    virtual ~UIEventBase() = default;

    void Add(uint64_t id, Listener listener);
    void Remove(uint64_t id);
    // Each listener with the payload; one removed by an earlier listener of the same call is skipped, one
    // added meanwhile waits for the next call.
    void Invoke(const IEvent* payload) const;
    int Count() const { return static_cast<int>(mListeners.size()); }

private:
    struct Entry {
        uint64_t id;
        Listener listener;
    };
    bool Contains(uint64_t id) const;

    std::vector<Entry> mListeners;
};

// The event classes; each is its own list of listeners.
class EventEscape : public UIEventBase {};
class EventGoodsChange : public UIEventBase {};
class EventBadge : public UIEventBase {};
class EventLangueChange : public UIEventBase {};
class EventInternet : public UIEventBase {};
class EventLocalMode : public UIEventBase {};
class UICloseEvent : public UIEventBase {};
class EventScreenDamageAnimation : public UIEventBase {};
class EventSelectSlot : public UIEventBase {};
class EventTutorial : public UIEventBase {};
class EventChangeScreenSize : public UIEventBase {};
