/*
 * Opens as the base overlay does, then starts its film.
 */
#include "screens/lobby/UITutorialMovie.h"

#include "services/MoviePlayerManager.h"

void UITutorialMovie::Open() {
    UITutorial::Open();
    MoviePlayerManager::Instance()->BundlePlayVideo(videoPlayer.Get(), movieFileName);
}
