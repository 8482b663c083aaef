/*
 * Links a slider and a video player in both directions: Update copies the movie's time to the bar,
 * and a change of the bar by drag or step button seeks the movie. mSeekEnabled separates the two,
 * so that following the movie does not count as a seek. The play, pause and step buttons and the
 * end of a drag go through AutoHide, which replaces any running countdown with a new one while the
 * movie plays.
 */
#include "ui/UIMovieController.h"

#include "foundation/SceneObjectExtensions.h"

namespace {

using GameCore::Utils::SceneObjectExtensions;

// The first moment after opening at which the auto-hide decides, so the opening touch is not its own end.
constexpr float kFirstAutoHideSeconds = 0.01f;
// The bar stops short of the ends, so a step never lands on the movie's last picture or before its first.
constexpr float kHighestStep = 0.99f;
constexpr float kLowestStep = 0.01f;

}  // namespace

void UIMovieController::SetParts(engine::ui::Slider* slider, engine::GameObject* playButton,
                                 engine::GameObject* pauseButton) {
    mSlider = slider;
    mPlayButton = playButton;
    mPauseButton = pauseButton;
    if (slider) {
        slider->GetOnChange().push_back([this] { OnSliderValueChange(); });
        slider->GetOnDragFinished().push_back([this] { AutoHide(); });
    }
}

void UIMovieController::SetMovieClip(engine::VideoPlayer* videoPlayer, std::function<void()> closeAction) {
    GetGameObject().SetActive(true);
    mSeekEnabled = true;
    mPlayer = videoPlayer;
    mCloseAction = std::move(closeAction);
    if (videoPlayer) {
        const double length = videoPlayer->GetLength();
        // The step is a fraction of the bar: 5 s of a 100 s movie is 0.05. An unknown length gives
        // 0, so the step buttons leave the bar in place.
        mSeekStep = length > 0 ? static_cast<float>(kSeekStepSeconds / length) : 0;
        FollowPlayer();
        StartCoroutine(AutoHideAfter(kFirstAutoHideSeconds));
    }
    ShowPlayButtons();
}

// The countdown is cancelled first, so it cannot close a controller that has since been reopened.
// The close action runs while the player is still set.
void UIMovieController::Close() {
    CancelClose();
    if (mCloseAction)
        mCloseAction();
    mPlayer = nullptr;
    mSeekEnabled = false;
    GetGameObject().SetActive(false);
}

void UIMovieController::Update() {
    if (mPlayer)
        FollowPlayer();
}

void UIMovieController::FollowPlayer() {
    const engine::VideoPlayer* player = mPlayer.Get();
    engine::ui::Slider* slider = mSlider.Get();
    if (!player || !slider || player->GetLength() <= 0)
        return;
    // Setting the value triggers OnSliderValueChange. Without the flag lowered, every frame would
    // seek the movie to its own time and cancel the countdown, so the controller would never hide.
    // The old value is restored, not simply true, to keep seeking off where it was off.
    const bool seekEnabled = mSeekEnabled;
    mSeekEnabled = false;
    slider->SetValue(static_cast<float>(player->GetTime() / player->GetLength()));
    mSeekEnabled = seekEnabled;
}

// Without a player it closes at once. With a paused one the old countdown is dropped and no new
// one starts, which keeps the controller open.
void UIMovieController::AutoHide() {
    CancelClose();
    const engine::VideoPlayer* player = mPlayer.Get();
    if (!player) {
        Close();
        return;
    }
    if (player->IsPlaying())
        mPendingClose = StartCoroutine(CloseAfter(kAutoHideSeconds));
}

void UIMovieController::CancelClose() {
    if (mPendingClose)
        StopCoroutine(mPendingClose);
    mPendingClose = {};
}

engine::Routine UIMovieController::CloseAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    // Cleared before Close, whose CancelClose would otherwise stop the very routine that is
    // running.
    mPendingClose = {};
    Close();
}

engine::Routine UIMovieController::AutoHideAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    AutoHide();
}

void UIMovieController::ShowPlayButtons() {
    const engine::VideoPlayer* player = mPlayer.Get();
    // No player counts as not paused, so the pause button shows.
    const bool paused = player && player->IsPaused();
    SceneObjectExtensions::SetActiveSelf(mPlayButton.Get(), paused);
    SceneObjectExtensions::SetActiveSelf(mPauseButton.Get(), !paused);
}

void UIMovieController::OnStartClick() {
    if (engine::VideoPlayer* player = mPlayer.Get())
        player->Play();
    ShowPlayButtons();
    AutoHide();
}

void UIMovieController::OnPauseClick() {
    if (engine::VideoPlayer* player = mPlayer.Get())
        player->Pause();
    ShowPlayButtons();
    AutoHide();
}

void UIMovieController::OnNextClick() {
    if (engine::ui::Slider* slider = mSlider.Get()) {
        const float next = slider->GetValue() + mSeekStep;
        // With a step of 0.05, 0.97 would become 1.02 and is set to 0.99; stepping back from 0.03
        // gives -0.02 and is set to 0.01.
        slider->SetValue(next > 1 ? kHighestStep : next);
    }
    AutoHide();
}

void UIMovieController::OnPreClick() {
    if (engine::ui::Slider* slider = mSlider.Get()) {
        const float previous = slider->GetValue() - mSeekStep;
        slider->SetValue(previous < 0 ? kLowestStep : previous);
    }
    AutoHide();
}

void UIMovieController::OnSliderValueChange() {
    if (!mSeekEnabled)
        return;
    // No countdown runs during a drag, so the bar does not vanish under the finger; the
    // drag-finished handler starts a new one.
    CancelClose();
    engine::VideoPlayer* player = mPlayer.Get();
    const engine::ui::Slider* slider = mSlider.Get();
    if (player && slider)
        player->SetTime(player->GetLength() * slider->GetValue());
}

void UIMovieController::OnExitClick() {
    Close();
    if (mExitAction)
        mExitAction();
}
