/*
 * Plays clips and streams on mixer channels while a VoiceClock decides when each voice is over.
 * Play decodes or reuses a chunk, PlayStream loops silence with an effect on top, and both get
 * their voice from StartVoice. mChannels maps voices to channels; GetChannel drops a voice whose
 * time is up, so even const queries can halt a channel.
 */
#include "engine/media/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioStream.h"

namespace engine {

namespace {

// Matches AudioStream's rate, because MixStream passes samples on without converting them.
constexpr int kFrequency = 44100;
// The limit on voices sounding at once: with all 32 channels busy, StartVoice gets no channel and
// answers kNoVoice.
constexpr int kChannelCount = 32;
constexpr int kBufferFrames = 1024;

int MixerVolume(float volume) {
    // NaN would pass through the clamp and has no integer value, so anything not finite becomes
    // silence. A volume of 0.5 gives 64 of the mixer's 128.
    if (!std::isfinite(volume))
        return 0;
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The effect that puts a stream's sound in place of its channel's silence, on the device's thread.
void MixStream(int /*channel*/, void* buffer, int bytes, void* holder) {
    AudioStream& stream = **static_cast<std::shared_ptr<AudioStream>*>(holder);
    // A frame is two 16-bit samples, so a 4096-byte buffer asks for 1024 frames. Pull fills
    // whatever is short with zeros.
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(std::int16_t) * AudioStream::kChannels);
    stream.Pull(static_cast<std::int16_t*>(buffer), frames);
}

// Runs when the effect is removed, and drops the mixer's share of the stream.
void ReleaseStream(int /*channel*/, void* holder) {
    delete static_cast<std::shared_ptr<AudioStream>*>(holder);
}

}  // namespace

void MixerAudioOutput::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio device: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
        Debug::LogWarning(std::string("No audio mixer: ") + Mix_GetError());
        // Undoes the successful subsystem start, since no object exists whose destructor would.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput());
}

MixerAudioOutput::~MixerAudioOutput() {
    // Channels stop before the chunks they read are freed, and halting also releases stream
    // holders. The chunks then go while the mixer is still open.
    Mix_HaltChannel(-1);
    mChunks.clear();
    mSilence.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

namespace {

// Compares ownership, not addresses: new bytes allocated where freed ones used to be do not count
// as the same.
bool SameBytes(const std::weak_ptr<const std::vector<std::uint8_t>>& held, const AudioClip::Bytes& bytes) {
    return !held.expired() && !held.owner_before(bytes) && !bytes.owner_before(held);
}

}  // namespace

Mix_Chunk* MixerAudioOutput::LoadChunk(const AudioClip& clip) {
    const std::string key = clip.GetPath().string();
    const AudioClip::Bytes& bytes = clip.GetBytes();
    // A file clip matches by path alone; a clip in memory must also share the bytes the chunk came
    // from.
    if (const auto found = mChunks.find(key);
        found != mChunks.end() && (!bytes || SameBytes(found->second.source, bytes)))
        return found->second.chunk.get();
    // The mixer decodes the bytes into the chunk, so they need not outlive this call.
    Mix_Chunk* chunk =
        bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1)
              : Mix_LoadWAV(key.c_str());
    if (!chunk) {
        Debug::LogWarning("Cannot load sound " + clip.GetName() + ": " + Mix_GetError());
        return nullptr;
    }
    // The cache takes ownership and frees any older chunk stored under this path.
    mChunks.insert_or_assign(key, LoadedChunk{bytes, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk)});
    return chunk;
}

AudioOutput::VoiceId MixerAudioOutput::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = LoadChunk(clip);
    if (!chunk)
        return kNoVoice;
    return StartVoice(chunk, loop ? -1 : 0, volume, clip.GetLength());
}

AudioOutput::VoiceId MixerAudioOutput::PlayStream(std::shared_ptr<AudioStream> stream, float volume) {
    if (!stream)
        return kNoVoice;
    if (!mSilence) {
        // The chunk points at this buffer instead of copying it, so it must be static. Each of its
        // 1024 frames takes 4 bytes.
        static std::uint8_t silence[kBufferFrames * 4] = {};
        mSilence.reset(Mix_QuickLoad_RAW(silence, sizeof silence));
        if (!mSilence)
            return kNoVoice;
    }
    // Looping without end keeps the channel mixing until the voice is stopped; the 1 is only a
    // length for the clock.
    const VoiceId voice = StartVoice(mSilence.get(), -1, volume, 1);
    const int channel = GetChannel(voice);
    // Also catches a failed StartVoice, as kNoVoice is never a key in mChannels.
    if (channel < 0)
        return kNoVoice;
    // The mixer owns the holder from here and frees it when the channel halts.
    auto* holder = new std::shared_ptr<AudioStream>(std::move(stream));
    if (Mix_RegisterEffect(channel, &MixStream, &ReleaseStream, holder) == 0) {
        // A failed registration leaves the holder with us, and the silent voice must be released
        // too.
        delete holder;
        Release(voice);
        return kNoVoice;
    }
    return voice;
}

AudioOutput::VoiceId MixerAudioOutput::StartVoice(Mix_Chunk* chunk, int loops, float volume, float length) {
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel < 0)
        return kNoVoice;
    // The mixer may hand out a channel whose voice it finished before our clock did.
    std::erase_if(mChannels, [&](const auto& entry) {
        if (entry.second != channel)
            return false;
        // If the old entry stayed, stopping that finished voice would halt the new sound on the
        // same channel.
        mClock.Forget(entry.first);
        return true;
    });
    // A channel keeps the volume of its previous sound, so it is set for every new voice.
    Mix_Volume(channel, MixerVolume(volume));
    const VoiceId voice = mNextVoice++;
    mChannels[voice] = channel;
    mClock.Start(voice, length, loops != 0);
    return voice;
}

void MixerAudioOutput::Release(VoiceId voice) const {
    if (const auto found = mChannels.find(voice); found != mChannels.end()) {
        Mix_HaltChannel(found->second);
        mChannels.erase(found);
    }
    mClock.Forget(voice);
}

void MixerAudioOutput::Stop(VoiceId voice) {
    Release(voice);
}

void MixerAudioOutput::SetPaused(VoiceId voice, bool paused) {
    const int channel = GetChannel(voice);
    if (channel < 0)
        return;
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
    // Device and clock pause together; otherwise a held voice would run out of time and be
    // released.
    mClock.SetPaused(voice, paused);
}

void MixerAudioOutput::SetVolume(VoiceId voice, float volume) {
    if (const int channel = GetChannel(voice); channel >= 0)
        Mix_Volume(channel, MixerVolume(volume));
}

bool MixerAudioOutput::IsPlaying(VoiceId voice) const {
    return GetChannel(voice) >= 0;
}

float MixerAudioOutput::GetPosition(VoiceId voice) const {
    return mClock.GetPosition(voice);
}

int MixerAudioOutput::GetChannel(VoiceId voice) const {
    const auto found = mChannels.find(voice);
    if (found == mChannels.end())
        return -1;
    if (mClock.HasEnded(voice)) {
        Release(voice);
        // Release has erased the entry, so the iterator must not be used after it.
        return -1;
    }
    return found->second;
}

}  // namespace engine
