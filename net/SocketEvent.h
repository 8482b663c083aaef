#pragma once

#include <functional>
#include <utility>
#include <vector>

// An event without arguments that the socket raises for whoever listens.
class SocketEvent {
public:
    using Listener = std::function<void()>;

    virtual ~SocketEvent() = default;

    void AddListener(Listener listener) { mListeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { mListeners.clear(); }
    // Runs over a copy: a listener may add listeners or raise the event again.
    void Invoke() const {
        const std::vector<Listener> listeners = mListeners;
        for (const Listener& listener : listeners) {
            if (listener) {
                listener();
            }
        }
    }

private:
    std::vector<Listener> mListeners;
};

// Raised once the server's welcome was handled; raised by others to force a new sign-in.
class ConnectSocketEvent : public SocketEvent {};
// Raised when the socket closed while the application runs.
class CloseSocketEvent : public SocketEvent {};
