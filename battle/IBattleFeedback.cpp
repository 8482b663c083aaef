/*
 * Keeps one shared feedback pointer that is never null, so Current needs no check.
 */
#include "battle/IBattleFeedback.h"

namespace {

IBattleFeedback gSilentFeedback;
IBattleFeedback* gCurrentFeedback = &gSilentFeedback;

}  // namespace

IBattleFeedback& IBattleFeedback::Current() {
    return *gCurrentFeedback;
}

bool IBattleFeedback::IsSilent() {
    return gCurrentFeedback == &gSilentFeedback;
}

IBattleFeedback* IBattleFeedback::Install(IBattleFeedback* feedback) {
    // The silent default is returned as null; passing that to Install again restores it.
    IBattleFeedback* previous = gCurrentFeedback == &gSilentFeedback ? nullptr : gCurrentFeedback;
    gCurrentFeedback = feedback ? feedback : &gSilentFeedback;
    return previous;
}
