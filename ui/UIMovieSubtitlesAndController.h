#pragma once

#include "engine/core/Ref.h"
#include "ui/UIMovieController.h"
#include "ui/UIMovieSubtitles.h"

// The subtitles of an episode movie, which also open the seek bar on a tap on the movie. The bar covers the
// bottom of the picture, so the bottom line moves up out of its way while it shows.
class UIMovieSubtitlesAndController : public UIMovieSubtitles {
public:
    static constexpr int kControllerWidth = 320;

    void SetController(UIMovieController* controller) { mController = controller; }
    UIMovieController* GetController() const { return mController.Get(); }
    // The black margin beside the picture; the bar needs less than that much room on top of it.
    void SetDifferWidth(int width) { mDifferWidth = width; }
    int GetDifferWidth() const { return mDifferWidth; }

    // A tap on the movie: closes the open bar, or opens it.
    void OnClickControll();

private:
    engine::Ref<UIMovieController> mController;
    int mDifferWidth = 0;
    int mControllerWidth = kControllerWidth;
};
