/*
 * Plays one movie at a time over the whole screen, either the opening clip in portrait or an
 * episode turned to landscape. Both OnPlay overloads first clear the earlier movie, then put this
 * screen in place of the main UI camera. The clip starts at once and is fitted when the player
 * reports it prepared, while an episode goes through a coroutine that prepares, waits, plays and
 * then fits. Update keeps the picture on the player's current texture, and OnStop empties the
 * screen and brings the main camera back. SetParts must come before any play, since without a
 * player both overloads return false.
 */
#include "ui/UIMovieScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/UICamera.h"
#include "foundation/SceneObjectExtensions.h"

namespace {

using GameCore::Utils::SceneObjectExtensions;

// A landscape movie is turned a quarter towards the player's right hand.
constexpr float kLandscapeDegrees = 270;

// The camera that draws the rest of the UI: the first UI camera that is not the screen's own.
engine::GameObject* FindMainUICamera(const engine::Camera* own) {
    // Null when no other camera carries a UICamera; own is skipped because the movie camera
    // carries one too.
    for (engine::Camera* camera : engine::Camera::GetAllCameras()) {
        if (camera != own && camera->GetGameObject().GetComponent<engine::ui::UICamera>())
            return &camera->GetGameObject();
    }
    return nullptr;
}

void SetShown(engine::Component* part, bool shown) {
    if (part)
        SceneObjectExtensions::SetActiveSelf(&part->GetGameObject(), shown);
}

}  // namespace

// In landscape the video's width is measured against the screen's height, since the picture is
// turned afterwards; the result is the size before that turn. For a 1920x1080 video on a 1080x1920
// screen, landscape gives scale 1 and 1920x1080. Portrait gives scale 0.5625 and 1080x607.5,
// rounded to 1080x608. A video without a size gives a zero size, which also avoids dividing by
// zero.
engine::Vector2 UIMovieScreen::FitSize(engine::Vector2 video, engine::Vector2 screen, bool landscape) {
    if (video.x <= 0 || video.y <= 0)
        return {};
    const float scale = landscape ? std::min(screen.y / video.x, screen.x / video.y)
                                  : std::min(screen.x / video.x, screen.y / video.y);
    // The default rounding mode rounds halves to even.
    return {std::nearbyint(video.x * scale), std::nearbyint(video.y * scale)};
}

void UIMovieScreen::SetParts(const Parts& parts) {
    mCamera = parts.camera;
    mSkipButton = parts.skipButton;
    mSubtitles = parts.subtitles;
    mSubtitlesWithController = parts.subtitlesWithController;
    mPlayer = parts.player;
    mMovieTexture = parts.movieTexture;
    mScreenSize = parts.screenSize;
    mOpeningOff = parts.openingOff;
    mOpeningToggle = parts.openingToggle;
    // The toggle shows "opening off": a change that leaves it agreeing with the setting is the screen's own.
    if (engine::ui::Toggle* toggle = mOpeningToggle.Get())
        toggle->GetOnChange().push_back([this] {
            // With the opening on, the toggle rests at false. A tap makes it true, equal to the
            // setting, so the setting is flipped. OnPlay sets the toggle to the opposite of the
            // setting, so that change falls through here.
            if (mOpeningToggle && mOpeningToggle->GetValue() == IsOpeningVideo())
                OnClickOffCheck();
        });
    // Only records the failure; PlayWhenPrepared ends its wait on the flag, and HasPlayFailed
    // reports it.
    if (engine::VideoPlayer* player = mPlayer.Get())
        player->errorReceived = [this](engine::VideoPlayer&, const std::string&) { mPlayFailed = true; };
}

bool UIMovieScreen::OnPlay(const std::filesystem::path& clip) {
    engine::VideoPlayer* player = mPlayer.Get();
    if (!player)
        return false;
    SceneObjectExtensions::SetActiveSelf(mOpeningOff.Get(), true);
    if (engine::ui::Toggle* toggle = mOpeningToggle.Get())
        toggle->Set(!IsOpeningVideo());
    ReleaseMovie();
    Show();
    player->SetUrl(clip.string());
    // Set before Play, so that the callback is in place whenever preparing ends. The size of the
    // picture is not known until then.
    player->prepareCompleted = [this](engine::VideoPlayer&) { Fit(false); };
    ShowViews(true);
    // No host function or no result becomes an empty list, which still hides the labels and drops
    // the lines of an earlier movie.
    std::optional<Subtitles> subtitles = mHost.openingSubtitles ? mHost.openingSubtitles() : std::nullopt;
    if (UIMovieSubtitles* view = mSubtitles.Get())
        view->SetTitleWidth(engine::Screen::Width(), player, subtitles.value_or(Subtitles{}));
    player->Play();
    return true;
}

bool UIMovieScreen::OnPlay(const std::string& url, const std::string& subtitle,
                           engine::VideoDecoder::Options options) {
    engine::VideoPlayer* player = mPlayer.Get();
    if (!player)
        return false;
    SceneObjectExtensions::SetActiveSelf(mOpeningOff.Get(), false);
    ReleaseMovie();
    Show();
    player->SetUrl(url, std::move(options));
    // The opening's callback would otherwise fit this episode in portrait.
    player->prepareCompleted = nullptr;
    // An episode still waiting from an earlier call must not go on to start the player a second
    // time.
    if (mPlayRoutine)
        StopCoroutine(mPlayRoutine);
    mPlayRoutine = StartCoroutine(PlayWhenPrepared(subtitle));
    return true;
}

// The subtitle name is taken by value, because the coroutine goes on after the caller's string may
// be gone.
engine::Routine UIMovieScreen::PlayWhenPrepared(std::string subtitle) {
    engine::VideoPlayer* player = mPlayer.Get();
    player->Prepare();
    // Ends on success, on failure or when the player is gone, so a movie that cannot be opened
    // does not wait forever. The player is fetched again afterwards, as the earlier pointer may no
    // longer hold.
    co_await engine::WaitUntil{[this] { return !mPlayer || mPlayer->IsPrepared() || mPlayFailed; }};
    mPlayRoutine = {};
    player = mPlayer.Get();
    if (!player || mPlayFailed)
        co_return;
    player->Play();
    Fit(true);
    ShowViews(false);
    if (UIMovieSubtitlesAndController* view = mSubtitlesWithController.Get()) {
        std::optional<Subtitles> subtitles =
            mHost.episodeSubtitles ? mHost.episodeSubtitles(subtitle) : std::nullopt;
        // Read after Fit(true), which sets this height. Once turned, the picture's height runs
        // across the screen's width, so half the rest is the margin on each side: a height of 800
        // on a screen 1080 wide leaves 140.
        const float pictureHeight = mMovieTexture ? mMovieTexture->GetHeight() : 0;
        view->SetDifferWidth(
            static_cast<int>((static_cast<float>(engine::Screen::Width()) - pictureHeight) * 0.5f));
        // The lines run along the screen's height once turned, so that is their width.
        view->SetTitleWidth(engine::Screen::Height(), player, subtitles.value_or(Subtitles{}));
    }
}

// The skip button belongs to the opening only; an episode is left through the exit button of its
// bar.
void UIMovieScreen::ShowViews(bool opening) {
    SetShown(mSkipButton.Get(), opening);
    SetShown(mSubtitles.Get(), opening);
    SetShown(mSubtitlesWithController.Get(), !opening);
}

// Does nothing until the player has a texture, since the size comes from it.
void UIMovieScreen::Fit(bool landscape) {
    const engine::VideoPlayer* player = mPlayer.Get();
    engine::ui::TextureSprite* picture = mMovieTexture.Get();
    if (!player || !picture || !player->GetTexture())
        return;
    const engine::Texture& texture = *player->GetTexture();
    const engine::Vector2 screen = mScreenSize
                                       ? mScreenSize->GetSize()
                                       : engine::Vector2{static_cast<float>(engine::Screen::Width()),
                                                         static_cast<float>(engine::Screen::Height())};
    picture->SetTexture(player->GetTexture());
    picture->SetSize(
        FitSize({static_cast<float>(texture.GetWidth()), static_cast<float>(texture.GetHeight())}, screen,
                landscape));
    // Set for both kinds, so an opening played after an episode is turned upright again.
    picture->GetGameObject().GetTransform().SetLocalRotation(
        engine::Quaternion::Euler({0, 0, landscape ? kLandscapeDegrees : 0}));
}

// Clears the failure flag too, so HasPlayFailed speaks of the new movie only.
void UIMovieScreen::ReleaseMovie() {
    mPlayFailed = false;
    if (engine::VideoPlayer* player = mPlayer.Get())
        player->Stop();
    if (engine::ui::TextureSprite* picture = mMovieTexture.Get())
        picture->SetTexture(nullptr);
}

void UIMovieScreen::Show() {
    // The camera is remembered so that OnStop can switch the same one on again; it is searched for
    // only while none is held.
    if (!mMainCamera)
        mMainCamera = FindMainUICamera(mCamera.Get());
    SceneObjectExtensions::SetActiveSelf(mMainCamera.Get(), false);
    GetGameObject().SetActive(true);
}

// Leaves the failure flag as it is, so the result of the last play can still be read until the
// next one.
void UIMovieScreen::OnStop() {
    if (engine::VideoPlayer* player = mPlayer.Get()) {
        player->Stop();
        player->SetUrl({});
    }
    if (engine::ui::TextureSprite* picture = mMovieTexture.Get())
        picture->SetTexture(nullptr);
    mPlayRoutine = {};
    GetGameObject().SetActive(false);
    SceneObjectExtensions::SetActiveSelf(mMainCamera.Get(), true);
}

bool UIMovieScreen::IsOpeningVideo() const {
    return mHost.isOpeningVideo && mHost.isOpeningVideo();
}

// Compares times only, so a paused movie still counts as playing. With a length of 90 it is true
// at 89.5 and false at 89.9; a length of 0 gives false.
bool UIMovieScreen::IsPlaying() const {
    const engine::VideoPlayer* player = mPlayer.Get();
    return player && player->GetLength() >= player->GetTime() + kEndMargin;
}

// Adds to the button's callbacks and replaces none, so each call adds one more. It has no effect
// before SetParts has given a camera and a skip button.
void UIMovieScreen::AttachPlayer(std::function<void()> stopCallback) {
    if (mCamera && mSkipButton)
        mSkipButton->GetOnClick().push_back(std::move(stopCallback));
}

void UIMovieScreen::OnClickOffCheck() {
    if (mHost.setOpeningVideoShow)
        mHost.setOpeningVideoShow(!IsOpeningVideo());
}

// Prefers the service's way of ending; OnStop is called directly only when the host gave none.
void UIMovieScreen::OnExitMovie() {
    if (mHost.stopMovie)
        mHost.stopMovie();
    else
        OnStop();
}

// Hides the views whether the screen goes on or off, so a screen switched on this way starts bare
// until ShowViews picks its views. Unlike Show, it leaves the main camera alone. When the state
// already matches, the views stay untouched.
void UIMovieScreen::SetActiveSelf(bool active) {
    if (GetGameObject().IsActiveSelf() == active)
        return;
    SetShown(mSkipButton.Get(), false);
    SetShown(mSubtitles.Get(), false);
    SetShown(mSubtitlesWithController.Get(), false);
    GetGameObject().SetActive(active);
}

void UIMovieScreen::Update() {
    const engine::VideoPlayer* player = mPlayer.Get();
    engine::ui::TextureSprite* picture = mMovieTexture.Get();
    // The player makes a new texture when the movie's picture size changes.
    if (player && picture && player->IsPrepared() && picture->GetTexture() != player->GetTexture())
        picture->SetTexture(player->GetTexture());
}
