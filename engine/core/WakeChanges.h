#pragma once

#include <cstdint>

namespace engine {

// Counts the changes that can bring a wake sooner: a frame stepped, a wake or time scale set, a routine,
// invoke, object or behaviour started or stopped; and work for the next frame: input injected, a scene load
// or a quit requested. A host that skips idle frames reuses the wakes it last gathered while the count stands
// still, instead of asking every behaviour and routine again. Main thread only, like everything it counts.
class WakeChanges {
public:
    static void Note() { ++sCount; }
    static std::uint64_t GetCount() { return sCount; }

private:
    static inline std::uint64_t sCount = 0;
};

}  // namespace engine
