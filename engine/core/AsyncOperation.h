#pragma once

#include <memory>

namespace engine {

// Progress of an engine operation that completes on a later frame (a scene load, an asset unload).
// Copies share one state; routines can co_await it.
class AsyncOperation {
public:
    AsyncOperation();

    bool IsDone() const { return mState->done; }
    float GetProgress() const { return mState->progress; }

    // Used by the engine part that runs the operation.
    void SetProgress(float progress) { mState->progress = progress; }
    void Complete() {
        mState->progress = 1;
        mState->done = true;
    }

private:
    struct State {
        bool done = false;
        float progress = 0;
    };
    std::shared_ptr<State> mState;
};

}  // namespace engine
