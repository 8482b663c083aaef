#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEventHandler.h"

namespace engine::ui {

class ScrollView;

// Put on a touchable widget inside a scroll view's content, it passes the widget's press, drag, wheel and
// pan on to the scroll view (the one above it unless one is set), so the list scrolls from wherever it is
// touched.
class DragScrollView : public Behaviour, public UIEventHandler {
public:
    ScrollView* GetScrollView() const { return mScrollView.Get(); }
    void SetScrollView(ScrollView* scrollView);

    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float delta) override;
    void OnPan(Vector2 delta) override;

protected:
    // The scroll view when it takes events now (active and enabled).
    ScrollView* ActiveScrollView() const;

private:
    Ref<ScrollView> mScrollView;
};

}  // namespace engine::ui
