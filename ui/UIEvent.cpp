/*
 * Holds the process-wide map of event objects and the handles that take listeners off them. A
 * handle stores only an event type and an id, and looks the event up again when it is reset, so it
 * never points at a deleted event.
 */
#include "ui/UIEvent.h"

#include <utility>

UIEvent::Subscription::~Subscription() {
    Reset();
}

UIEvent::Subscription::Subscription(Subscription&& other) noexcept
    : mType(other.mType), mId(std::exchange(other.mId, 0)) {}

UIEvent::Subscription& UIEvent::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // The listener held so far is removed before the new one is taken over.
        Reset();
        mType = other.mType;
        mId = std::exchange(other.mId, 0);
    }
    return *this;
}

void UIEvent::Subscription::Reset() {
    if (mId == 0)
        return;
    if (UIEventBase* event = UIEvent::Find(mType))
        event->Remove(mId);
    mId = 0;
}

namespace {

// Handles held by other process-wide objects may go after the hub at exit: they find it gone.
bool sHubGone = false;

}  // namespace

UIEvent::EventMap& UIEvent::Events() {
    struct Hub {
        ~Hub() { sHubGone = true; }
        EventMap events;
    };
    static Hub hub;
    return hub.events;
}

UIEventBase* UIEvent::Find(std::type_index type) {
    if (sHubGone)
        return nullptr;
    EventMap& events = Events();
    const auto found = events.find(type);
    return found == events.end() ? nullptr : found->second.get();
}

// Ids start at 1, which leaves 0 to mean an empty handle.
uint64_t UIEvent::NextId() {
    static uint64_t lastId = 0;
    return ++lastId;
}

// Ids keep counting, so a handle from before the reset can't remove a listener added after it.
void UIEvent::ResetForTests() {
    Events().clear();
}
