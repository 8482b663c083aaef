#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

// Turns platform finger events (large finger ids, any number of events per frame) into the engine's
// touches: small finger ids reused from the lowest free one, one touch per finger per frame, and a held
// finger that did not move reported as stationary so that it still counts as down. A finger that goes down
// and up within one frame is seen beginning in that frame and ending in the next.
class TouchTracker {
public:
    void Down(std::int64_t platformId, Vector2 position);
    void Move(std::int64_t platformId, Vector2 position, Vector2 delta);
    void Up(std::int64_t platformId, Vector2 position, bool canceled = false);

    // The touches of the frame; ended fingers are forgotten afterwards.
    std::vector<Touch> TakeFrame();
    bool IsEmpty() const { return mFingers.empty(); }

private:
    struct Finger {
        std::int64_t platformId = 0;
        Touch touch;
        bool liftPending = false;  // lifted in the frame it went down
        TouchPhase liftPhase = TouchPhase::Ended;
    };

    // The finger still down with that platform id (a lifted one waits to be reported).
    Finger* FindHeldFinger(std::int64_t platformId);
    int LowestFreeFingerId() const;

    std::vector<Finger> mFingers;
};

}  // namespace engine
