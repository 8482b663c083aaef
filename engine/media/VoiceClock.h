#pragma once

#include <map>

#include "engine/media/AudioOutput.h"

namespace engine {

// The play position of each voice on the engine's real (unscaled) clock, with pauses held out.
class VoiceClock {
public:
    void Start(AudioOutput::VoiceId voice, float length, bool loop);
    void Forget(AudioOutput::VoiceId voice);
    void SetPaused(AudioOutput::VoiceId voice, bool paused);
    bool Knows(AudioOutput::VoiceId voice) const { return mVoices.contains(voice); }
    // Whether a voice that does not loop has played its whole clip.
    bool HasEnded(AudioOutput::VoiceId voice) const;
    float GetPosition(AudioOutput::VoiceId voice) const;

private:
    struct Voice {
        float length = 0;
        bool loop = false;
        double startedAt = 0;
        double pausedAt = -1;  // below 0 while running
    };
    double Elapsed(const Voice& voice) const;

    std::map<AudioOutput::VoiceId, Voice> mVoices;
};

}  // namespace engine
