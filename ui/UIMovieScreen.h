#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextureSprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "ui/SubtitleSMI.h"
#include "ui/UIMovieSubtitles.h"
#include "ui/UIMovieSubtitlesAndController.h"

// The full-screen movie surface: the opening movie in portrait with plain subtitles and a skip button, or an
// episode turned to landscape with the seek bar and its subtitles. It draws with its own camera on its own
// layer and turns the main UI camera off while it shows.
class UIMovieScreen : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/UIMovieScreen";
    static constexpr int kMovieLayer = 9;
    // A movie counts as ended this long before its length, so the end watch stops it on its last picture.
    static constexpr double kEndMargin = 0.2;

    using Subtitles = std::vector<SubtitleSMI>;

    // What the screen asks of the movie service; each may be empty.
    struct Host {
        std::function<bool()> isOpeningVideo;
        std::function<void(bool)> setOpeningVideoShow;
        // The built-in subtitles of the opening movie.
        std::function<std::optional<Subtitles>()> openingSubtitles;
        // An episode's subtitles from the content bundles, by file name.
        std::function<std::optional<Subtitles>(std::string_view)> episodeSubtitles;
        // Ends the movie the way the service ends every movie.
        std::function<void()> stopMovie;
    };

    struct Parts {
        engine::Camera* camera = nullptr;
        engine::ui::Button* skipButton = nullptr;
        UIMovieSubtitles* subtitles = nullptr;
        UIMovieSubtitlesAndController* subtitlesWithController = nullptr;
        engine::VideoPlayer* player = nullptr;
        engine::ui::TextureSprite* movieTexture = nullptr;
        // Sized as the UI screen.
        engine::ui::Widget* screenSize = nullptr;
        engine::GameObject* openingOff = nullptr;
        engine::ui::Toggle* openingToggle = nullptr;
    };

    // The movie's picture size on the screen: the largest that fits, turned a quarter for landscape. Each
    // side is rounded to the nearest pixel, halves to even.
    static engine::Vector2 FitSize(engine::Vector2 video, engine::Vector2 screen, bool landscape);

    void SetParts(const Parts& parts);
    void SetHost(Host host) { mHost = std::move(host); }

    // The opening movie, a built-in clip. False without a video player.
    bool OnPlay(const std::filesystem::path& clip);
    // An episode, streamed or from a saved file; the movie shows once prepared. False without a video player.
    bool OnPlay(const std::string& url, const std::string& subtitle,
                engine::VideoDecoder::Options options = {});
    void OnStop();
    // Until kEndMargin before the movie's end.
    bool IsPlaying() const;
    // The movie of the last play could not be opened; the screen still shows until OnStop.
    bool HasPlayFailed() const { return mPlayFailed; }
    void AttachPlayer(std::function<void()> stopCallback);
    // The opening-off toggle.
    void OnClickOffCheck();
    void SetActiveSelf(bool active);
    // The seek bar's exit button.
    void OnExitMovie();

    engine::VideoPlayer* GetPlayer() const { return mPlayer.Get(); }
    engine::ui::Button* GetSkipButton() const { return mSkipButton.Get(); }
    UIMovieSubtitles* GetSubtitles() const { return mSubtitles.Get(); }
    UIMovieSubtitlesAndController* GetSubtitlesWithController() const {
        return mSubtitlesWithController.Get();
    }
    engine::ui::TextureSprite* GetMovieTexture() const { return mMovieTexture.Get(); }
    engine::GameObject* GetOpeningOff() const { return mOpeningOff.Get(); }

    void Update() override;

private:
    bool IsOpeningVideo() const;
    void ReleaseMovie();
    void Show();
    void Fit(bool landscape);
    engine::Routine PlayWhenPrepared(std::string subtitle);
    void ShowViews(bool opening);

    engine::Ref<engine::Camera> mCamera;
    engine::Ref<engine::ui::Button> mSkipButton;
    engine::Ref<UIMovieSubtitles> mSubtitles;
    engine::Ref<UIMovieSubtitlesAndController> mSubtitlesWithController;
    engine::Ref<engine::VideoPlayer> mPlayer;
    engine::Ref<engine::ui::TextureSprite> mMovieTexture;
    engine::Ref<engine::ui::Widget> mScreenSize;
    engine::Ref<engine::GameObject> mOpeningOff;
    engine::Ref<engine::ui::Toggle> mOpeningToggle;
    engine::Ref<engine::GameObject> mMainCamera;
    Host mHost;
    engine::RoutineHandle mPlayRoutine;
    bool mPlayFailed = false;
};
