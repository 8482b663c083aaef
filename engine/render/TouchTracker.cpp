/*
 * Keeps a list of fingers that Down, Move and Up edit as events arrive, and that TakeFrame copies
 * out once per frame and then advances to the next frame's state. Events reach a finger through
 * FindHeldFinger, so a Move or Up for an unknown or already lifted finger is ignored. Positions
 * are overwritten while deltas add up until the frame is taken.
 */
#include "engine/render/TouchTracker.h"

#include <algorithm>

namespace engine {
namespace {

bool IsLifted(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

TouchTracker::Finger* TouchTracker::FindHeldFinger(std::int64_t platformId) {
    const auto found = std::find_if(mFingers.begin(), mFingers.end(), [platformId](const Finger& finger) {
        return finger.platformId == platformId && !finger.liftPending && !IsLifted(finger.touch.phase);
    });
    return found == mFingers.end() ? nullptr : &*found;
}

// An ended finger keeps its id until TakeFrame has reported it. With 0, 1 and 2 in use and 1 then
// erased, the next finger gets 1.
int TouchTracker::LowestFreeFingerId() const {
    int id = 0;
    while (std::any_of(mFingers.begin(), mFingers.end(),
                       [id](const Finger& finger) { return finger.touch.fingerId == id; })) {
        ++id;
    }
    return id;
}

void TouchTracker::Down(std::int64_t platformId, Vector2 position) {
    if (Finger* finger = FindHeldFinger(platformId)) {
        // A second down without an up in between: the platform lost the up; the finger just moved.
        Move(platformId, position, position - finger->touch.position);
        return;
    }
    Finger finger;
    finger.platformId = platformId;
    finger.touch.fingerId = LowestFreeFingerId();
    finger.touch.phase = TouchPhase::Began;
    finger.touch.position = position;
    mFingers.push_back(finger);
}

void TouchTracker::Move(std::int64_t platformId, Vector2 position, Vector2 delta) {
    Finger* finger = FindHeldFinger(platformId);
    if (!finger) {
        return;
    }
    finger->touch.position = position;
    finger->touch.deltaPosition += delta;
    // Began has to survive a move in the same frame, or the start of the touch would go
    // unreported.
    if (finger->touch.phase == TouchPhase::Stationary) {
        finger->touch.phase = TouchPhase::Moved;
    }
}

void TouchTracker::Up(std::int64_t platformId, Vector2 position, bool canceled) {
    Finger* finger = FindHeldFinger(platformId);
    if (!finger) {
        return;
    }
    const TouchPhase lifted = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    // Adds just the stretch no Move covered: down at 10, moved by 4 to 14 and up at 15 gives a
    // delta of 5.
    finger->touch.deltaPosition += position - finger->touch.position;
    finger->touch.position = position;
    if (finger->touch.phase == TouchPhase::Began) {
        finger->liftPending = true;
        finger->liftPhase = lifted;
    } else {
        finger->touch.phase = lifted;
    }
}

std::vector<Touch> TouchTracker::TakeFrame() {
    std::vector<Touch> touches;
    touches.reserve(mFingers.size());
    for (const Finger& finger : mFingers) {
        touches.push_back(finger.touch);
    }
    // Must come before the loop below, which turns a pending lift into a lifted phase that the
    // next frame still has to report.
    std::erase_if(mFingers, [](const Finger& finger) { return IsLifted(finger.touch.phase); });
    for (Finger& finger : mFingers) {
        finger.touch.deltaPosition = Vector2::Zero();
        finger.touch.phase = finger.liftPending ? finger.liftPhase : TouchPhase::Stationary;
        finger.liftPending = false;
    }
    return touches;
}

}  // namespace engine
