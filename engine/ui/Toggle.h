#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/UIEventHandler.h"

namespace engine::ui {

class Widget;

// An on/off control: a click flips it, and its check mark shows while it is on. Toggles of one group (a
// group above 0) are exclusive: turning one on turns the others off, and unless the group may have no option,
// the one that is on stays on when clicked.
class Toggle : public Behaviour, public UIEventHandler {
public:
    // The toggle whose change handlers are running; null outside them.
    static Toggle* GetCurrent() { return sCurrent; }

    bool GetValue() const { return mValue; }
    // Sets the state; the check mark follows and the change handlers run when it changed.
    virtual void Set(bool state);
    int GetGroup() const { return mGroup; }
    void SetGroup(int group) { mGroup = group; }
    void SetOptionCanBeNone(bool canBeNone) { mOptionCanBeNone = canBeNone; }
    void SetActiveSprite(Widget* checkMark);
    HandlerList& GetOnChange() { return mOnChange; }

    void OnClick() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Toggle*>& Enabled();
    void ShowState();

    static inline Toggle* sCurrent = nullptr;

    bool mValue = false;
    int mGroup = 0;
    bool mOptionCanBeNone = false;
    Ref<Widget> mActiveSprite;
    HandlerList mOnChange;
};

}  // namespace engine::ui
