/*
 * Picks the source of a movie, hands it to the shared movie screen and follows the play to its
 * end. Initialize has to bind that screen before a full-screen play can start. A play the screen
 * accepts goes to MovieOnAction, which keeps the caller's callback and starts WatchMovieEnd; that
 * coroutine polls the screen and ends in StopMovie, or reports false if the movie never began. The
 * skip handler and the screen's host reach StopMovie as well. BundlePlayVideo stands apart: it
 * drives a player passed in by the caller and has no callback.
 */
#include "services/MoviePlayerManager.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/storage/Files.h"
#include "foundation/LocalPrefs.h"
#include "services/AssetBundleManager.h"
#include "services/LocailManager.h"
#include "services/SmiLoader.h"
#include "tables/GameTableManager.h"
#include "tables/OvaTable.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"
#include "ui/UINetworkErrorPopup.h"

namespace {

using engine::storage::Files;
using GameCore::Utils::LocalPrefs;

}  // namespace

void MoviePlayerManager::Initialize() {
    // The default of 1 keeps the opening movie on until SetOpeningVideoShow stores a 0.
    mIsOpeningVideo = LocalPrefs::GetIntFromKey(kOpeningVideoPrefs, 1) == 1;
    engine::GameObject* root = UIManager::Instance().GetLayerParent(SortingLayerType::Top);
    if (!root)
        return;
    UIMovieScreen* screen = root->GetComponentInChildren<UIMovieScreen>(true);
    if (!screen) {
        engine::GameObject* built = engine::Instantiate(UIMovieScreen::kTemplatePath, root);
        screen = built ? built->GetComponent<UIMovieScreen>() : nullptr;
        if (!screen)
            return;
        built->SetActive(false);
    }
    // The host is set on each call, even for a screen already bound; only the player's skip
    // handler is limited to once per screen.
    screen->SetHost(ScreenHost());
    // Bound once: a second skip handler would stop the movie, and tell the caller, twice.
    if (mMovieScreen.Get() == screen)
        return;
    mMovieScreen = screen;
    // The handler holds a Ref and tests it, because the screen may keep the handler longer than
    // this manager lives.
    screen->AttachPlayer([self = engine::Ref<MoviePlayerManager>(this)] {
        if (self)
            self->OnClickStopMovie();
    });
}

// Gives the screen its way back to this manager as a set of callbacks. Each tests its Ref first,
// so once the manager is gone it answers false or nullopt, or does nothing. The subtitle callbacks
// read the language and the settings when called, so later changes to either still count.
UIMovieScreen::Host MoviePlayerManager::ScreenHost() {
    const engine::Ref<MoviePlayerManager> self(this);
    UIMovieScreen::Host host;
    host.isOpeningVideo = [self] { return self && self->IsOpeningVideo(); };
    host.setOpeningVideoShow = [self](bool isShow) {
        if (self)
            self->SetOpeningVideoShow(isShow);
    };
    host.openingSubtitles = [self]() -> std::optional<UIMovieScreen::Subtitles> {
        if (!self)
            return std::nullopt;
        return SmiLoader::OpenFromResourceSMI(self->mSettings.openingSubtitle,
                                              LocailManager::Instance().GetCurrentLanguage(),
                                              self->mSettings.subtitleFolders);
    };
    host.episodeSubtitles = [self](std::string_view fileName) -> std::optional<UIMovieScreen::Subtitles> {
        if (!self)
            return std::nullopt;
        return SmiLoader::OpenFromBundleSMI(fileName, LocailManager::Instance().GetCurrentLanguage(),
                                            self->mSettings.subtitleFolders);
    };
    host.stopMovie = [self] {
        if (self)
            self->StopMovie();
    };
    return host;
}

std::filesystem::path MoviePlayerManager::GetVideoPath() const {
    return engine::Application::GetPersistentDataPath() / kVideoFolder;
}

std::filesystem::path MoviePlayerManager::GetOvaPath() const {
    return engine::Application::GetPersistentDataPath() / kOvaFolder;
}

std::string MoviePlayerManager::GetCountryCode(engine::SystemLanguage language) {
    return language == engine::SystemLanguage::Korean ? "kr" : "jp";
}

std::string MoviePlayerManager::GetCountryCode() {
    return GetCountryCode(LocailManager::Instance().GetCurrentLanguage());
}

std::filesystem::path MoviePlayerManager::GetSavedEpisodePath(std::int32_t index) const {
    // Index 12 gives "12kr.mp4" in Korean and "12jp.mp4" in any other language, so a file saved in
    // one is not found after a switch to the other.
    return GetOvaPath() / (std::to_string(index) + GetCountryCode() + ".mp4");
}

std::string MoviePlayerManager::GetStreamingAddress(const OvaTable& row) const {
    const std::vector<std::string>& cuts = GetCountryCode() == "kr" ? row.kr : row.jp;
    // Entry 0 is the normal cut and entry 1 the lighter one. There is no fallback between them:
    // with a single entry, a low-end device asks for cut 1 of size 1 and gets an empty address.
    const std::size_t cut = mSettings.lowSpecification ? 1 : 0;
    if (cut >= cuts.size() || cuts[cut].empty())
        return {};
    return mSettings.videoUrl + "/" + cuts[cut];
}

bool MoviePlayerManager::IsUseStreaming() {
    // Read on first use and then kept, so a later change of the preference does not reach this
    // instance. A stored 0 means streaming; any other value, or none, means saved files.
    if (!mIsUseStreaming)
        mIsUseStreaming = LocalPrefs::GetIntFromKey(kUseSavePrefs, 1) == 0;
    return *mIsUseStreaming;
}

void MoviePlayerManager::BundlePlayVideo(engine::VideoPlayer* video, std::string_view fileName) {
    const AssetBundleManager* bundles = AssetBundleManager::Instance();
    const std::string url = bundles ? bundles->GetVideoURLFromCache(fileName) : std::string();
    if (!video || url.empty())
        return;
    video->SetUrl(url);
    video->SetLooping(true);
    video->Play();
}

void MoviePlayerManager::ResourcePlayMovie(const std::filesystem::path& filePath, ReachedBack reachedback) {
    UIMovieScreen* screen = mMovieScreen.Get();
    const std::filesystem::path clip = engine::Resources::GetRoot() / filePath;
    // The file is checked before the screen is asked to play. The callback is moved only after
    // OnPlay accepts the clip, so the failure path below still has it to call.
    if (screen && Files::IsFile(clip) && screen->OnPlay(clip)) {
        MovieOnAction(std::move(reachedback));
        return;
    }
    if (reachedback)
        reachedback(false);
}

void MoviePlayerManager::StreamingPlayMovie(std::int32_t index, ReachedBack reachedback) {
    UIMovieScreen* screen = mMovieScreen.Get();
    if (!screen)
        return;
    const std::optional<OvaTable> row = GameTableManager::GetNullableData<OvaTable>(index);
    if (!row) {
        if (reachedback)
            reachedback(false);
        return;
    }
    const bool online = UIHost::Get().IsConnectInternet();
    // Streaming mode does not look for a saved file. Offline opens the popup and a refused stream
    // does not, but both report false.
    if (IsUseStreaming()) {
        if (online) {
            if (screen->OnPlay(GetStreamingAddress(*row), row->subtitles, mSettings.streamOptions)) {
                MovieOnAction(std::move(reachedback));
                return;
            }
        } else {
            OpenNoInternetPopup();
        }
        if (reachedback)
            reachedback(false);
        return;
    }
    const std::filesystem::path saved = GetSavedEpisodePath(index);
    // The saved file is tried before the connection matters, so a saved episode plays offline too.
    if (Files::IsFile(saved) && screen->OnPlay(saved.string(), row->subtitles)) {
        MovieOnAction(std::move(reachedback));
        return;
    }
    if (online) {
        // A new request replaces a pending one, so mDownload refers to one routine at most.
        if (mDownload)
            StopCoroutine(mDownload);
        mDownload = StartCoroutine(DownloadMovie(index, std::move(reachedback)));
        return;
    }
    OpenNoInternetPopup();
    if (reachedback)
        reachedback(false);
}

void MoviePlayerManager::OpenNoInternetPopup() const {
    UINetworkErrorPopup::OpenModal(kNoInternetTitle, kNoInternetText, kNoInternetButton, nullptr);
}

engine::Routine MoviePlayerManager::DownloadMovie(std::int32_t index, ReachedBack reachedback) {
    // Episodes are not downloaded yet: the play ends as one that could not start.
    if (UIMovieScreen* screen = mMovieScreen.Get())
        screen->SetActiveSelf(false);
    mIsAbortedDownload = false;
    // The wait lets StreamingPlayMovie store the handle first. Without it, the handle cleared
    // below could be overwritten by that of a finished routine.
    co_await engine::NextFrame{};
    // Cleared before the callback, which may request another episode and so store a new handle
    // here.
    mDownload = {};
    engine::Debug::LogWarning("MoviePlayerManager: episode " + std::to_string(index) + " is not saved");
    if (reachedback)
        reachedback(false);
}

void MoviePlayerManager::MovieOnAction(ReachedBack reachedback) {
    // Stored before the watch starts, since WatchMovieEnd and StopMovie both take the callback
    // from this member.
    mStopCallback = std::move(reachedback);
    StartCoroutine(WatchMovieEnd());
}

engine::Routine MoviePlayerManager::WatchMovieEnd() {
    // An accepted play may not be running yet, so the first wait ends when the movie plays, the
    // screen is gone or the screen reports a failure.
    co_await engine::WaitUntil{
        [this] { return IsPlaying() || !mMovieScreen || mMovieScreen->HasPlayFailed(); }};
    if (!IsPlaying()) {
        // The movie never started: nothing was shown to stop, so the caller hears of a failure.
        ReachedBack failed = std::move(mStopCallback);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly. This
        // comes before the call so that a callback which starts another movie does not lose the
        // one it has just stored.
        mStopCallback = nullptr;
        if (UIMovieScreen* screen = mMovieScreen.Get())
            screen->OnStop();
        if (failed)
            failed(false);
        co_return;
    }
    // Covers a movie that runs to its end. A skip calls StopMovie directly, and that ends this
    // watch along with the other coroutines.
    co_await engine::WaitWhile{[this] { return IsPlaying(); }};
    StopMovie();
}

// A missing screen counts as not playing, which also ends the second wait of WatchMovieEnd.
bool MoviePlayerManager::IsPlaying() const {
    const UIMovieScreen* screen = mMovieScreen.Get();
    return screen && screen->IsPlaying();
}

void MoviePlayerManager::StopMovie() {
    // The client runs in portrait only, so the stop needs no turn back and no fade.
    StopAllCoroutines();
    // Stopping all coroutines ended a pending DownloadMovie too, so its handle no longer refers to
    // anything running.
    mDownload = {};
    if (UIMovieScreen* screen = mMovieScreen.Get())
        screen->OnStop();
    if (mStopCallback)
        mStopCallback(true);
}

void MoviePlayerManager::OnClickStopMovie() {
    // Without a screen or its player the press is ignored and no callback runs.
    if (const UIMovieScreen* screen = mMovieScreen.Get(); screen && screen->GetPlayer())
        StopMovie();
}

void MoviePlayerManager::SetOpeningVideoShow(bool isShow) {
    // An unchanged value returns early, so the preference is written only on a real change.
    if (isShow == mIsOpeningVideo)
        return;
    mIsOpeningVideo = isShow;
    LocalPrefs::SetIntFromKey(kOpeningVideoPrefs, isShow ? 1 : 0);
}
