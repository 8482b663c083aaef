/*
 * Blends linearly between two alphas and writes the result to a widget or, failing that, a panel.
 * Reads and writes both go through Cache first.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

void TweenAlpha::Cache() {
    if (mCached) {
        return;
    }
    // Set before the lookup, so a search that finds nothing is not repeated.
    mCached = true;
    mWidget = GetComponent<Widget>();
    if (!mWidget) {
        mPanel = GetComponent<Panel>();
    }
}

float TweenAlpha::GetValue() {
    Cache();
    if (mWidget) {
        return mWidget->GetAlpha();
    }
    return mPanel ? mPanel->GetAlpha() : 0.0f;
}

void TweenAlpha::SetValue(float alpha) {
    Cache();
    if (mWidget) {
        mWidget->SetAlpha(alpha);
    } else if (mPanel) {
        mPanel->SetAlpha(alpha);
    }
}

void TweenAlpha::OnUpdate(float factor, bool) {
    SetValue(from + (to - from) * factor);
}

}  // namespace engine::ui
