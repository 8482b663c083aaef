#pragma once

#include "engine/core/Ref.h"
#include "ui/FadeAction.h"
#include "ui/UIBaseWindow.h"

// The full-screen fade window: it plays the fade record it is given and closes after the fade-in.
class UIWindowFade : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowFade";
    static constexpr const char* kTemplatePath = "UI/UIWindowFade";

    void SetFadeAction(FadeAction* fade) { mFade = fade; }
    FadeAction* GetFadeAction() const { return mFade.Get(); }

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    // Swallows the back key while it shows.
    bool OnKeyEscapeExcute() override { return true; }
    bool IsKeyEscapeExcute() const override { return true; }

private:
    engine::Ref<FadeAction> mFade;
};
