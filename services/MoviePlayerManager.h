#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SystemLanguage.h"
#include "engine/media/VideoDecoder.h"
#include "foundation/MonoSingleton.h"
#include "services/AssetBundleManager.h"
#include "ui/UIMovieScreen.h"

struct OvaTable;

// What the movie service reads from the game's configuration and device checks.
struct MovieSettings {
    // The video host's address; an episode's path follows it.
    std::string videoUrl;
    // Subtitle folders by language, and the opening movie's subtitle file.
    std::vector<std::string> subtitleFolders;
    std::string openingSubtitle;
    // Low-end devices stream the lighter cut of an episode.
    bool lowSpecification = false;
    engine::VideoDecoder::Options streamOptions{"https,tls,tcp"};
};

// Plays the opening movie and episode movies on the full-screen movie screen, and owns the folders and
// preferences of videos. Every full-screen play ends with the caller's callback: true once a movie that
// played has stopped, false when it could not play.
class MoviePlayerManager : public GameCore::Pattern::MonoSingleton<MoviePlayerManager> {
public:
    using ReachedBack = std::function<void(bool)>;

    static constexpr std::string_view kOpeningVideoPrefs = "PREFS_SETTING_OPENING_VIDEO_ON";
    static constexpr std::string_view kUseSavePrefs = "Ova_UseSave";
    // The folder the patch keeps downloaded videos in.
    static constexpr std::string_view kVideoFolder = AssetBundleManager::kVideoFolder;
    static constexpr std::string_view kOvaFolder = "ova";
    // The network error popup of an episode without internet.
    static constexpr int32_t kNoInternetTitle = 100000099;
    static constexpr int32_t kNoInternetText = 100000094;
    static constexpr int32_t kNoInternetButton = 100000079;

    void SetSettings(MovieSettings settings) { mSettings = std::move(settings); }
    // Reads the opening switch and binds the movie screen of the persistent UI, building it there first
    // when it is missing.
    void Initialize();

    // Loops a video of the video cache (downloaded, else packaged) on a screen's own surface; a video not on
    // the device leaves the surface as it was.
    void BundlePlayVideo(engine::VideoPlayer* video, std::string_view fileName);
    // A built-in clip, under the resources, on the movie screen.
    void ResourcePlayMovie(const std::filesystem::path& filePath, ReachedBack reachedback);
    // Episode `index` of the episode table, streamed or from its saved file.
    void StreamingPlayMovie(std::int32_t index, ReachedBack reachedback);
    void StopMovie();
    // The skip button and the back key.
    void OnClickStopMovie();
    bool IsPlaying() const;
    bool IsOpeningVideo() const { return mIsOpeningVideo; }
    void SetOpeningVideoShow(bool isShow);

    std::filesystem::path GetVideoPath() const;
    std::filesystem::path GetOvaPath() const;
    // "kr" for Korean, else "jp": the cut of an episode the player gets.
    static std::string GetCountryCode(engine::SystemLanguage language);
    static std::string GetCountryCode();
    std::filesystem::path GetSavedEpisodePath(std::int32_t index) const;
    // The video host's address of the episode's cut; empty without a path.
    std::string GetStreamingAddress(const OvaTable& row) const;

    UIMovieScreen* GetMovieScreen() const { return mMovieScreen.Get(); }

private:
    bool IsUseStreaming();
    void OpenNoInternetPopup() const;
    void MovieOnAction(ReachedBack reachedback);
    engine::Routine WatchMovieEnd();
    engine::Routine DownloadMovie(std::int32_t index, ReachedBack reachedback);
    UIMovieScreen::Host ScreenHost();

    engine::Ref<UIMovieScreen> mMovieScreen;
    ReachedBack mStopCallback;
    std::optional<bool> mIsUseStreaming;
    bool mIsAbortedDownload = false;
    bool mIsOpeningVideo = true;
    MovieSettings mSettings;
    engine::RoutineHandle mDownload;
};
