/*
 * Forwards a widget's pointer events to a scroll view held by a Ref that is looked up again for
 * each event. Presses, drags, wheel and pans need the view active and enabled; a release only
 * needs it to exist.
 */
#include "engine/ui/DragScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

void DragScrollView::SetScrollView(ScrollView* scrollView) {
    mScrollView = Ref<ScrollView>(scrollView);
}

void DragScrollView::Start() {
    // A view set beforehand is kept. The search runs only here, so moving the object later does
    // not change the view.
    if (!mScrollView) {
        mScrollView = Ref<ScrollView>(GetGameObject().GetComponentInParent<ScrollView>());
    }
}

ScrollView* DragScrollView::ActiveScrollView() const {
    ScrollView* scrollView = mScrollView.Get();
    return scrollView && scrollView->IsActiveAndEnabled() ? scrollView : nullptr;
}

void DragScrollView::OnPress(bool pressed) {
    if (pressed) {
        if (ScrollView* scrollView = ActiveScrollView()) {
            scrollView->Press(true);
        }
    } else if (ScrollView* scrollView = mScrollView.Get()) {
        // A release always gets through, so a view disabled mid-drag is not left held.
        scrollView->Press(false);
    }
}

// The movement is dropped, because Drag takes none.
void DragScrollView::OnDrag(Vector2) {
    if (ScrollView* scrollView = ActiveScrollView()) {
        scrollView->Drag();
    }
}

void DragScrollView::OnScroll(float delta) {
    if (ScrollView* scrollView = ActiveScrollView()) {
        scrollView->Scroll(delta);
    }
}

void DragScrollView::OnPan(Vector2 delta) {
    if (ScrollView* scrollView = ActiveScrollView()) {
        scrollView->OnPan(delta);
    }
}

}  // namespace engine::ui
