#pragma once

#include "engine/core/Routine.h"
#include "ui/UIBaseWindow.h"

// The lobby hub. On opening it refreshes the badges and, unless an unfinished online match has to be
// reported first, shows the day's board a moment later.
class UIWindowLobby : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLobby";
    static constexpr float kBoardDelaySeconds = 1.5f;

    // Redraws the head area (name, tier, goods).
    void DrawHeadUI() {}

protected:
    void OnOpen() override;

private:
    engine::Routine ShowBoardLater();
};
