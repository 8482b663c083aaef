/*
 * Shows the debug panel's looks by toggling group objects; opening also lays out the table, then
 * scrolls from a coroutine.
 */
#include "ui/WindowDebugLog.h"

#include "foundation/SceneObjectExtensions.h"

void WindowDebugLog::Awake() {
    mInstance = this;
    ShowGroup(kOpenGroup);
}

void WindowDebugLog::ShowGroup(int group) {
    // For group 1, entry 0 goes inactive and entry 1 active.
    for (std::size_t index = 0; index < mGroups.size(); ++index) {
        GameCore::Utils::SceneObjectExtensions::SetActiveSelf(mGroups[index].Get(),
                                                              static_cast<int>(index) == group);
    }
    if (group != kOpenGroup)
        return;
    if (engine::ui::Table* table = mTable.Get())
        table->Reposition();
    // The scroll view measures the repositioned lines on the next frame.
    if (GetGameObject().IsActiveInHierarchy())
        StartCoroutine(ScrollToEndNextFrame());
}

// The reference is read after the wait, as the scroll view may be gone by then.
engine::Routine WindowDebugLog::ScrollToEndNextFrame() {
    co_await engine::NextFrame{};
    if (engine::ui::ScrollView* scroll = mScroll.Get())
        scroll->SetDragAmount(1, 1, false);
}
