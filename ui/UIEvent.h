#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

#include "ui/UIEventBase.h"

// The hub of UI-wide events, keyed by event class. Listeners are called at once, on the main thread.
class UIEvent {
public:
    using Listener = UIEventBase::Listener;

    // The handle of one listener: removing it (or letting it go) takes the listener off its event, so a
    // listener never outlives what it captures.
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
        Subscription(std::type_index type, uint64_t id) : mType(type), mId(id) {}
        std::type_index mType = typeid(void);
        uint64_t mId = 0;
    };

    // Creates the event object of T on first use.
    template <class T>
    [[nodiscard]] static Subscription AddEvent(Listener listener) {
        static_assert(std::is_base_of_v<UIEventBase, T>);
        if (!listener)
            return {};
        auto& slot = Events()[typeid(T)];
        if (!slot)
            slot = std::make_unique<T>();
        const uint64_t id = NextId();
        slot->Add(id, std::move(listener));
        return Subscription{typeid(T), id};
    }

    // Nothing when nobody ever subscribed to T; the payload may be null.
    template <class T>
    static void Invoke(const IEvent* payload = nullptr) {
        static_assert(std::is_base_of_v<UIEventBase, T>);
        if (UIEventBase* event = Find(typeid(T)))
            event->Invoke(payload);
    }

    template <class T>
    static void RemoveEvent(Subscription& subscription) {
        static_assert(std::is_base_of_v<UIEventBase, T>);
        if (subscription.mType == typeid(T))
            subscription.Reset();
    }

    template <class T>
    static bool HasEvent() {
        return Find(typeid(T)) != nullptr;
    }
    template <class T>
    static int ListenerCount() {
        const UIEventBase* event = Find(typeid(T));
        return event ? event->Count() : 0;
    }

    // Drops every event object, for a test that starts from a fresh hub.
    static void ResetForTests();

private:
    using EventMap = std::map<std::type_index, std::unique_ptr<UIEventBase>>;
    static EventMap& Events();
    static UIEventBase* Find(std::type_index type);
    static uint64_t NextId();
};
