#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/AudioOutput.h"
#include "engine/media/VoiceClock.h"

struct Mix_Chunk;

namespace engine {

// The sound device through SDL2_mixer. A voice keeps the engine's timeline: it ends when the real clock
// has run its clip's length, and its mixer channel is freed then, so paced and headless runs agree.
class MixerAudioOutput : public AudioOutput {
public:
    // Opens the device SDL chooses (SDL_AUDIODRIVER picks the driver); null, logged, when it cannot.
    static std::unique_ptr<MixerAudioOutput> Open();
    ~MixerAudioOutput() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    // Sounds on a channel of its own that plays silence, which the stream's sound replaces as it is mixed.
    VoiceId PlayStream(std::shared_ptr<AudioStream> stream, float volume) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    float GetPosition(VoiceId voice) const override;

    // The mixer channel a voice sounds on; -1 once it has ended.
    int GetChannel(VoiceId voice) const;

private:
    MixerAudioOutput() = default;
    Mix_Chunk* LoadChunk(const AudioClip& clip);
    VoiceId StartVoice(Mix_Chunk* chunk, int loops, float volume, float length);
    void Release(VoiceId voice) const;

    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct LoadedChunk {
        // The bytes of a clip held in memory that the chunk was decoded from; a later clip of the same path
        // with other bytes (a patched bundle) is decoded afresh.
        std::weak_ptr<const std::vector<std::uint8_t>> source;
        std::unique_ptr<Mix_Chunk, ChunkDeleter> chunk;
    };
    std::map<std::string, LoadedChunk> mChunks;
    std::unique_ptr<Mix_Chunk, ChunkDeleter> mSilence;
    // Ending a voice is observed from const queries, which free its channel.
    mutable std::map<VoiceId, int> mChannels;
    mutable VoiceClock mClock;
    VoiceId mNextVoice = 0;
};

}  // namespace engine
