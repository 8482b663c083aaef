#pragma once

#include <cstdint>
#include <functional>

// The UI-wide events; each is raised with no data.
enum class UIEventType : int32_t {
    EventLangueChange = 0,  // the language or its fonts changed: windows refresh their texts
    EventLocalMode = 1,
    EventBadge = 2,
    EventTutorial = 3,
    EventEscape = 4,  // the back key went down
};

// The hub of UI-wide events. Listeners are called at once, on the main thread, in the order they were added.
class UIEvent {
public:
    using Listener = std::function<void()>;

    // Keeps a listener registered for as long as it lives, so a listener never outlives what it captures.
    class Subscription {
    public:
        Subscription() = default;
        ~Subscription();
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

        void Reset();
        bool IsActive() const { return mId != 0; }

    private:
        friend class UIEvent;
        explicit Subscription(uint64_t id) : mId(id) {}
        uint64_t mId = 0;
    };

    [[nodiscard]] static Subscription AddListener(UIEventType type, Listener listener);
    // Calls every listener of that type; one removed by an earlier listener of the same call is skipped.
    static void Invoke(UIEventType type);
    static int ListenerCount(UIEventType type);

private:
    static void RemoveListener(uint64_t id);
};
