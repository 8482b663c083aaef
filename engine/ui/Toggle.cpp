/*
 * Keeps a toggle's value, its check mark and its group in step. Enabled toggles register in one
 * shared list, which Set walks to turn off the others of a group; a disabled toggle is not reached
 * and keeps its value.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CurrentScope.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

std::vector<Toggle*>& Toggle::Enabled() {
    static std::vector<Toggle*> toggles;
    return toggles;
}

void Toggle::OnEnable() {
    Enabled().push_back(this);
    ShowState();
}

void Toggle::OnDisable() {
    auto& toggles = Enabled();
    toggles.erase(std::remove(toggles.begin(), toggles.end(), this), toggles.end());
}

void Toggle::SetActiveSprite(Widget* checkMark) {
    mActiveSprite = Ref<Widget>(checkMark);
    ShowState();
}

void Toggle::ShowState() {
    if (Widget* checkMark = mActiveSprite.Get()) {
        checkMark->SetAlpha(mValue ? 1.0f : 0.0f);
    }
}

void Toggle::Set(bool state) {
    if (state == mValue) {
        return;
    }
    // Stored before any handler runs, so handlers read the new value and a nested Set to the same
    // state returns at once.
    mValue = state;
    ShowState();
    if (state && mGroup > 0) {
        // Over a copy: a change handler may enable or disable toggles.
        const std::vector<Toggle*> toggles = Enabled();
        for (Toggle* other : toggles) {
            if (other != this && other->mGroup == mGroup) {
                // The others' change handlers run here, before this toggle's own.
                other->Set(false);
            }
        }
    }
    const CurrentScope<Toggle> current(sCurrent, this);
    RunHandlers(mOnChange, &GetGameObject());
}

void Toggle::OnClick() {
    if (mValue && mGroup > 0 && !mOptionCanBeNone) {
        return;
    }
    Set(!mValue);
}

}  // namespace engine::ui
