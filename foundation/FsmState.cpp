#include "foundation/FsmState.h"

namespace GameCore::Pattern {

bool FsmState::OnEnter() {
    if (mIsEnter) {
        return false;
    }
    mIsEnter = true;
    return true;
}

bool FsmState::OnExit() {
    if (!mIsEnter) {
        return false;
    }
    mIsEnter = false;
    return true;
}

}  // namespace GameCore::Pattern
