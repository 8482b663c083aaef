#include "ui/UIEvent.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Entry {
    uint64_t id;
    UIEventType type;
    UIEvent::Listener listener;
};

std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

bool IsRegistered(uint64_t id) {
    const auto& listeners = Listeners();
    return std::any_of(listeners.begin(), listeners.end(),
                       [id](const Entry& entry) { return entry.id == id; });
}

}  // namespace

UIEvent::Subscription::~Subscription() {
    Reset();
}

UIEvent::Subscription::Subscription(Subscription&& other) noexcept : mId(std::exchange(other.mId, 0)) {}

UIEvent::Subscription& UIEvent::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        mId = std::exchange(other.mId, 0);
    }
    return *this;
}

void UIEvent::Subscription::Reset() {
    if (mId != 0)
        UIEvent::RemoveListener(std::exchange(mId, 0));
}

UIEvent::Subscription UIEvent::AddListener(UIEventType type, Listener listener) {
    static uint64_t nextId = 0;
    if (!listener)
        return Subscription{};
    const uint64_t id = ++nextId;
    Listeners().push_back({id, type, std::move(listener)});
    return Subscription{id};
}

void UIEvent::RemoveListener(uint64_t id) {
    auto& listeners = Listeners();
    std::erase_if(listeners, [id](const Entry& entry) { return entry.id == id; });
}

void UIEvent::Invoke(UIEventType type) {
    // A listener may add or remove listeners: walk a copy and skip the ones removed meanwhile.
    std::vector<Entry> snapshot;
    for (const Entry& entry : Listeners()) {
        if (entry.type == type)
            snapshot.push_back(entry);
    }
    for (const Entry& entry : snapshot) {
        if (IsRegistered(entry.id))
            entry.listener();
    }
}

int UIEvent::ListenerCount(UIEventType type) {
    const auto& listeners = Listeners();
    return static_cast<int>(std::count_if(listeners.begin(), listeners.end(),
                                          [type](const Entry& entry) { return entry.type == type; }));
}
