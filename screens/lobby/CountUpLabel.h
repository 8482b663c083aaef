#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"

// A number label of the top bar that counts to a new amount: from the number shown, in steps, while it is
// on screen; at once otherwise. The count runs on its owner's routines.
class CountUpLabel {
public:
    void SetLabel(engine::ui::Label* label) { mLabel = label; }
    engine::ui::Label* GetLabel() const { return mLabel.Get(); }

    // Stops a running count, then writes `amount` with separators or counts to it.
    void Draw(engine::Behaviour& owner, int64_t amount, bool animate);
    // Writes the amount a running count was heading for and stops it.
    void Finish(engine::Behaviour& owner);

private:
    engine::Ref<engine::ui::Label> mLabel;
    engine::RoutineHandle mCount;
    int64_t mTarget = 0;
};
