#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/media/VideoPlayer.h"
#include "screens/lobby/UITutorial.h"

// A tutorial overlay that also plays its film each time it is asked to open.
class UITutorialMovie : public UITutorial {
public:
    void SetVideoPlayer(engine::VideoPlayer* player) { videoPlayer = player; }
    void Open() override;

    std::string movieFileName;

private:
    engine::Ref<engine::VideoPlayer> videoPlayer;
};
