/*
 * Works out where each voice is from the time it started, without asking the audio output. A pause
 * is held out by moving the start forward on resume, so Elapsed is a plain difference.
 */
#include "engine/media/VoiceClock.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void VoiceClock::Start(AudioOutput::VoiceId voice, float length, bool loop) {
    mVoices[voice] = Voice{length, loop, Time::RealtimeSinceStartup(), -1};
}

void VoiceClock::Forget(AudioOutput::VoiceId voice) {
    mVoices.erase(voice);
}

void VoiceClock::SetPaused(AudioOutput::VoiceId voice, bool paused) {
    const auto found = mVoices.find(voice);
    if (found == mVoices.end())
        return;
    Voice& state = found->second;
    const double now = Time::RealtimeSinceStartup();
    if (paused && state.pausedAt < 0) {
        state.pausedAt = now;
    } else if (!paused && state.pausedAt >= 0) {
        // Started at 10, paused at 14 and resumed at 20: the start moves to 16, so at 21 the
        // elapsed time is 5.
        state.startedAt += now - state.pausedAt;
        state.pausedAt = -1;
    }
}

double VoiceClock::Elapsed(const Voice& voice) const {
    const double now = voice.pausedAt >= 0 ? voice.pausedAt : Time::RealtimeSinceStartup();
    return now - voice.startedAt;
}

bool VoiceClock::HasEnded(AudioOutput::VoiceId voice) const {
    const auto found = mVoices.find(voice);
    // A voice that was not started or is already forgotten counts as ended.
    if (found == mVoices.end())
        return true;
    return !found->second.loop && Elapsed(found->second) >= found->second.length;
}

float VoiceClock::GetPosition(AudioOutput::VoiceId voice) const {
    const auto found = mVoices.find(voice);
    // A length of 0 stops here, before fmod would divide by it.
    if (found == mVoices.end() || found->second.length <= 0)
        return 0;
    const Voice& state = found->second;
    const double elapsed = Elapsed(state);
    if (state.loop)
        return static_cast<float>(std::fmod(elapsed, state.length));
    return static_cast<float>(std::min<double>(elapsed, state.length));
}

}  // namespace engine
