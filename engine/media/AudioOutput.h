#pragma once

#include <memory>

namespace engine {

class AudioClip;
class AudioStream;

// Where audio sources send their sound: the sound device, or a silent stand-in that keeps the same time.
// A voice is one play of a clip, named by the id Play gives.
class AudioOutput {
public:
    using VoiceId = int;
    static constexpr VoiceId kNoVoice = -1;

    virtual ~AudioOutput() = default;

    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    // A voice that sounds the stream until stopped; kNoVoice from an output that plays nothing, which
    // leaves the stream unread.
    virtual VoiceId PlayStream(std::shared_ptr<AudioStream> /*stream*/, float /*volume*/) { return kNoVoice; }
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Paused voices still count as playing; a voice ends when its clip has played once, unless it loops.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Seconds into the clip, within the current loop.
    virtual float GetPosition(VoiceId voice) const = 0;

    // The output every audio source uses; a silent one until another is installed.
    static AudioOutput& Current();
    // Installs an output; null goes back to the silent one. Voices of the previous output are forgotten.
    static void Install(std::unique_ptr<AudioOutput> output);
};

}  // namespace engine
