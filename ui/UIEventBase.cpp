/*
 * Stores one event's listeners by id and calls them in order; removing an unknown id does nothing.
 */
#include "ui/UIEventBase.h"

#include <algorithm>

void UIEventBase::Add(uint64_t id, Listener listener) {
    mListeners.push_back({id, std::move(listener)});
}

void UIEventBase::Remove(uint64_t id) {
    std::erase_if(mListeners, [id](const Entry& entry) { return entry.id == id; });
}

bool UIEventBase::Contains(uint64_t id) const {
    return std::any_of(mListeners.begin(), mListeners.end(),
                       [id](const Entry& entry) { return entry.id == id; });
}

void UIEventBase::Invoke(const IEvent* payload) const {
    // Listeners may add or remove entries while they run. The copy keeps the loop valid then, and
    // keeps a listener alive that removes itself.
    const std::vector<Entry> snapshot = mListeners;
    for (const Entry& entry : snapshot) {
        if (Contains(entry.id))
            entry.listener(payload);
    }
}
