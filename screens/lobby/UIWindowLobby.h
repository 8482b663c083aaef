#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "ui/UIBaseWindow.h"

// The lobby hub. On opening it refreshes the badges and, unless an unfinished online match has to be
// reported first, shows the day's board a moment later.
class UIWindowLobby : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowLobby";
    static constexpr float kBoardDelaySeconds = 1.5f;

    static constexpr const char* kTemplatePath = "UI/UIWindowLobby";

    // Redraws the head area: the player's name and tier point.
    void DrawHeadUI();
    void SetHeadLabels(engine::ui::Label* userName, engine::ui::Label* tierPoint);
    // The badge redraw a daily-data reply asks for; the lobby's own marks do not follow it.
    void DrawBadge();
    std::string GetUserNameText() const { return mUserNameText ? mUserNameText->GetText() : std::string{}; }
    std::string GetTierPointText() const {
        return mTierPointText ? mTierPointText->GetText() : std::string{};
    }

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    // The back action asks whether to quit.
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

private:
    engine::Routine ShowBoardLater();

    engine::Ref<engine::ui::Label> mUserNameText;
    engine::Ref<engine::ui::Label> mTierPointText;
};
