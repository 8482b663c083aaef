/*
 * Blends between two colours and writes the result to the widget found on first use.
 */
#include "engine/ui/TweenColor.h"

#include "engine/ui/Widget.h"

namespace engine::ui {

Color TweenColor::GetValue() {
    if (!mCached) {
        mCached = true;
        mWidget = GetComponent<Widget>();
    }
    return mWidget ? mWidget->GetColor() : Color::Black();
}

void TweenColor::SetValue(Color color) {
    // Called only for its lookup; the colour it returns is not needed.
    GetValue();
    if (mWidget) {
        mWidget->SetColor(color);
    }
}

void TweenColor::OnUpdate(float factor, bool) {
    SetValue(from + (to - from) * factor);
}

}  // namespace engine::ui
