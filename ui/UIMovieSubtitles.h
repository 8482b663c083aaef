#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Label.h"
#include "ui/SubtitleSMI.h"

// Shows, every frame, the subtitle line that belongs to the movie's play time, on the top or the bottom
// label. Before the first line (or without lines) the labels stay as they are.
class UIMovieSubtitles : public engine::Behaviour {
public:
    using Subtitles = std::vector<SubtitleSMI>;

    // The entry to show at a play time: the last one starting strictly before it; null before the first.
    static const SubtitleSMI* FindShown(const Subtitles& subtitles, std::int64_t playMilliseconds);

    void SetLabels(engine::ui::Label* bottom, engine::ui::Label* top);
    // Hides both labels, gives both the width, and follows the player with these lines.
    void SetTitleWidth(int width, engine::VideoPlayer* player, Subtitles subtitles);

    engine::ui::Label* GetBottomLabel() const { return mBottomLabel.Get(); }
    engine::ui::Label* GetTopLabel() const { return mTopLabel.Get(); }
    engine::VideoPlayer* GetPlayer() const { return mPlayer.Get(); }

    void Update() override;

private:
    engine::Ref<engine::ui::Label> mBottomLabel;
    engine::Ref<engine::ui::Label> mTopLabel;
    Subtitles mSubtitles;
    engine::Ref<engine::VideoPlayer> mPlayer;
    const SubtitleSMI* mLastShown = nullptr;
};
