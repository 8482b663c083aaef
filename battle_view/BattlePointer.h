#pragma once

#include <optional>

#include "engine/core/Math.h"

// The battle's single touch: the first finger put on the screen while it stays there (other fingers are
// ignored), or the mouse's left button when no finger is down. Read once per frame.
class BattlePointer {
public:
    enum class Phase { None, Down, Held, Up };

    struct State {
        Phase phase = Phase::None;
        engine::Vector2 screen;
    };

    State Read();

private:
    State ReadFinger();

    std::optional<int> mFinger;
    engine::Vector2 mLastScreen;
};
