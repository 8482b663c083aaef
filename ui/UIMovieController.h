#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Slider.h"

// The seek bar of an episode movie, with play and pause buttons. It opens on a tap on the movie and hides
// itself 2 s after the last touch while the movie plays; while paused it stays open.
class UIMovieController : public engine::Behaviour {
public:
    static constexpr float kAutoHideSeconds = 2;
    static constexpr float kSeekStepSeconds = 5;

    void SetParts(engine::ui::Slider* slider, engine::GameObject* playButton,
                  engine::GameObject* pauseButton);
    // Called by the exit button after the controller has closed.
    void SetExitAction(std::function<void()> exit) { mExitAction = std::move(exit); }

    // Shows the controller on the player; `closeAction` runs at the close.
    void SetMovieClip(engine::VideoPlayer* videoPlayer, std::function<void()> closeAction);
    void Close();
    bool IsOpen() const { return GetGameObject().IsActiveSelf(); }

    void OnStartClick();
    void OnPauseClick();
    void OnNextClick();
    void OnPreClick();
    void OnSliderValueChange();
    void OnExitClick();

    float GetSeekStep() const { return mSeekStep; }
    engine::ui::Slider* GetSlider() const { return mSlider.Get(); }

    void Update() override;

private:
    void AutoHide();
    void CancelClose();
    void ShowPlayButtons();
    engine::Routine CloseAfter(float seconds);
    engine::Routine AutoHideAfter(float seconds);
    // Moves the bar to the movie's time without seeking.
    void FollowPlayer();

    engine::Ref<engine::ui::Slider> mSlider;
    engine::Ref<engine::GameObject> mPlayButton;
    engine::Ref<engine::GameObject> mPauseButton;
    engine::Ref<engine::VideoPlayer> mPlayer;
    std::function<void()> mCloseAction;
    std::function<void()> mExitAction;
    float mSeekStep = 0;
    bool mSeekEnabled = false;
    engine::RoutineHandle mPendingClose;
};
