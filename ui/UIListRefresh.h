#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/UIEvent.h"
#include "ui/UIListView.h"

// Fills a recycling list the way every screen fills one: a frame after the call; on first use, or after the
// screen changed size, one frame more and a new pool from the row template with two spare rows; then the
// count and the shown rows. An empty list shows the screen's empty text instead. Owned by the window whose
// routine runs it, so it lives as long as the routine.
class UIListRefresh {
public:
    UIListRefresh();

    // Start it on the owning window: `StartCoroutine(mListRefresh.Run(list, count, emptyText))`. The empty
    // text may be null; the list may be destroyed while the routine waits. `onFilled` runs once the shown
    // rows are bound.
    engine::Routine Run(UIListView& list, int count, engine::GameObject* emptyText = nullptr,
                        bool isReset = true, std::function<void()> onFilled = {});

    // The next run builds the pool again (a new row template, a new clip region).
    void Invalidate() { mNeedsInit = true; }
    bool NeedsInit() const { return mNeedsInit; }

private:
    bool mNeedsInit = true;
    UIEvent::Subscription mScreenSizeChanged;
};
