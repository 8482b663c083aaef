#pragma once

namespace engine {

// What a suspended routine waits for; the scheduler asks it once per frame, never in the frame it was set.
class RoutineWait {
public:
    virtual bool IsReady() const = 0;

protected:
    ~RoutineWait() = default;
};

}  // namespace engine
