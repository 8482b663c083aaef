#pragma once

#include <functional>
#include <string>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Label.h"
#include "ui/UIBaseWindow.h"

// The overlay shown while the battle scene loads and the battle is set up, with a waiting text and an
// enter animation.
class UIWindowSceneLoading : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowSceneLoading";
    static constexpr const char* kTemplatePath = "UI/UIWindowSceneLoading";
    static constexpr int32_t kWaitingText = 1015025;
    static constexpr float kEnteringSeconds = 0.87f;

    // Opens the window modally with no data.
    static void Show();
    // The living instance, shown or not; null before the first Show.
    static UIWindowSceneLoading* Find();
    static void SetWaitingText(const std::string& text);
    // Plays the exit, closes the window 0.87 s of game time later and then runs the callback; a second End
    // before then starts the wait over with its own callback.
    static void End(std::function<void()> callback);

    void SetParts(engine::ui::Label* waitingText, engine::Animator* animator);
    std::string GetWaitingText() const { return mWaitingText ? mWaitingText->GetText() : std::string{}; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void InActive() override;

private:
    // Hangs the overlay under the UI root at unit scale, whatever the root's own scale.
    void AttachUnderUIRoot();
    engine::Routine CloseAfter(float seconds);

    engine::Ref<engine::ui::Label> mWaitingText;
    engine::Ref<engine::Animator> mAnimator;
    std::function<void()> mDestoryAction;
    engine::RoutineHandle mPendingClose;
};
