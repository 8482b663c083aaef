#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Weak handle to a scene object (a GameObject or a component). It reads as null once the engine destroyed the
// object; two handles compare by the object they currently reach, so every destroyed handle equals null.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object), mAlive(object ? object->GetLivenessToken() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return mAlive && *mAlive ? mObject : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() {
        mObject = nullptr;
        mAlive.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* mObject = nullptr;
    std::shared_ptr<const bool> mAlive;
};

}  // namespace engine
