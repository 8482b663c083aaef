#pragma once

#include <memory>

namespace GameCore::Pattern {

// The process-wide instance of a plain manager, created with T's default constructor on first use.
//   class UserManager : public Singleton<UserManager> { ... };   UserManager::Instance().Foo();
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!Storage()) {
            Storage() = std::make_unique<T>();
        }
        return *Storage();
    }

    static bool IsInstance() { return Storage() != nullptr; }

    // The game never resets a manager; a test fixture does, so that each test starts from a fresh one.
    static void DestroyInstanceForTests() { Storage().reset(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& Storage() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace GameCore::Pattern
