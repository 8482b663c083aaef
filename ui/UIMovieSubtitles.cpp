/*
 * Follows a player's time and shows the matching subtitle line on one of two labels. SetTitleWidth
 * starts a movie by hiding the labels and taking over its lines, and Update then looks up the
 * current line and changes the labels only when it differs from the last one.
 */
#include "ui/UIMovieSubtitles.h"

#include "foundation/SceneObjectExtensions.h"

namespace {

using GameCore::Utils::SceneObjectExtensions;

void SetLabelShown(engine::ui::Label* label, bool shown) {
    if (label)
        SceneObjectExtensions::SetActiveSelf(&label->GetGameObject(), shown);
}

}  // namespace

// Goes through the whole list and keeps the last match, so the entries must be in order of start
// time. With starts at 1000 and 3000, time 3000 still gives the first and 3001 the second. The
// result points into the given list and lasts only as long as it.
const SubtitleSMI* UIMovieSubtitles::FindShown(const Subtitles& subtitles, std::int64_t playMilliseconds) {
    const SubtitleSMI* shown = nullptr;
    for (const SubtitleSMI& entry : subtitles) {
        if (entry.mFrame < playMilliseconds)
            shown = &entry;
    }
    return shown;
}

void UIMovieSubtitles::SetLabels(engine::ui::Label* bottom, engine::ui::Label* top) {
    mBottomLabel = bottom;
    mTopLabel = top;
}

void UIMovieSubtitles::SetTitleWidth(int width, engine::VideoPlayer* player, Subtitles subtitles) {
    for (engine::ui::Label* label : {mBottomLabel.Get(), mTopLabel.Get()}) {
        if (!label)
            continue;
        SetLabelShown(label, false);
        label->SetSize({static_cast<float>(width), label->GetHeight()});
    }
    mSubtitles = std::move(subtitles);
    mPlayer = player;
    // The old pointer led into the list just replaced, so it must not be compared with the new
    // entries.
    mLastShown = nullptr;
}

void UIMovieSubtitles::Update() {
    const engine::VideoPlayer* player = mPlayer.Get();
    if (!player)
        return;
    // The player's seconds become whole milliseconds, cut off and not rounded.
    const auto playMilliseconds = static_cast<std::int64_t>(player->GetTime() * 1000);
    const SubtitleSMI* entry = FindShown(mSubtitles, playMilliseconds);
    if (!entry || entry == mLastShown)
        return;
    mLastShown = entry;
    // Any position other than kTop goes to the bottom label.
    const bool top = entry->mPosType == SubtitleSMI::kTop;
    SetLabelShown(mTopLabel.Get(), top);
    SetLabelShown(mBottomLabel.Get(), !top);
    if (engine::ui::Label* shown = top ? mTopLabel.Get() : mBottomLabel.Get())
        shown->SetText(entry->mContext);
}
