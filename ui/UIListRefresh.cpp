/*
 * Defers filling a list by a frame or two and rebuilds its pool when the flag set at construction,
 * by a size change or by Invalidate asks for it.
 */
#include "ui/UIListRefresh.h"

#include "ui/UIEventBase.h"

UIListRefresh::UIListRefresh()
    : mScreenSizeChanged(
          UIEvent::AddEvent<EventChangeScreenSize>([this](const IEvent*) { mNeedsInit = true; })) {}

engine::Routine UIListRefresh::Run(UIListView& list, int count, engine::GameObject* emptyText, bool isReset,
                                   std::function<void()> onFilled) {
    engine::Ref<UIListView> view(&list);
    engine::Ref<engine::GameObject> empty(emptyText);
    co_await engine::NextFrame{};
    if (mNeedsInit) {
        co_await engine::NextFrame{};
        if (!view)
            co_return;
        view->Init(0, 0, UIListView::kDefaultAddRowOrColumn);
        // Cleared only after Init, so a run cut off while waiting leaves the rebuild due.
        mNeedsInit = false;
    }
    if (!view)
        co_return;
    view->SetItemCount(count, isReset, true);
    if (empty)
        empty->SetActive(count == 0);
    if (onFilled)
        onFilled();
}
