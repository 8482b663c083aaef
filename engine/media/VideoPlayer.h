#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/media/AudioOutput.h"
#include "engine/media/AudioStream.h"
#include "engine/media/VideoDecoder.h"

namespace engine {

class Texture;
class VideoDecodeWorker;

// Plays a movie into a texture on the engine's unscaled clock; a worker decodes ahead. When the next
// picture is not decoded yet the clock waits for it, so a slow machine plays late rather than skipping.
class VideoPlayer : public Behaviour {
public:
    using Event = std::function<void(VideoPlayer&)>;
    using ErrorEvent = std::function<void(VideoPlayer&, const std::string&)>;

    VideoPlayer();
    ~VideoPlayer() override;

    void SetUrl(std::string url, VideoDecoder::Options options = {});
    void SetLooping(bool looping) { mLooping = looping; }
    // The movie's sound goes through the current audio output at this volume.
    void SetVolume(float volume);
    float GetVolume() const { return mVolume; }
    bool IsLooping() const { return mLooping; }

    Event prepareCompleted;
    // At the end of the movie, looping or not.
    Event loopPointReached;
    ErrorEvent errorReceived;

    // Opens the movie; prepareCompleted or errorReceived follows in a later frame.
    void Prepare();
    // Prepares first when needed.
    void Play();
    void Pause();
    void Stop();

    bool IsPrepared() const { return mPrepared; }
    bool IsPlaying() const { return mPlaying; }
    // Prepared, or preparing, and not playing.
    bool IsPaused() const { return mWorker && !mPlaying; }
    double GetTime() const { return mTime; }
    // Jumps to a time within the movie; the picture there shows once it is decoded. Nothing before the
    // movie is prepared.
    void SetTime(double seconds);
    double GetLength() const { return mLength; }
    // The picture shown now; null until prepared.
    const std::shared_ptr<Texture>& GetTexture() const { return mTexture; }
    // The movie's sound on its way to the output; null before Prepare.
    const std::shared_ptr<AudioStream>& GetSound() const { return mSound; }
    // Whether a voice of the audio output sounds the movie now.
    bool IsSounding() const { return mVoice != AudioOutput::kNoVoice; }

    void Update() override;
    void OnDestroy() override { Stop(); }

private:
    void ReportFacts();
    void Advance();
    // A paused player still shows where a seek landed.
    void ShowSeekedPicture();
    // The sound follows the pictures: it starts, pauses and ends with them.
    void FollowWithSound();
    void StopSound();
    void Show(const VideoFrame& picture);

    std::string mUrl;
    VideoDecoder::Options mOptions;
    bool mLooping = false;
    std::unique_ptr<VideoDecodeWorker> mWorker;
    std::shared_ptr<Texture> mTexture;
    std::shared_ptr<AudioStream> mSound;
    AudioOutput::VoiceId mVoice = AudioOutput::kNoVoice;
    bool mSoundPaused = false;  // what the voice was last told
    float mVolume = 1;
    bool mHasAudio = false;
    bool mPrepared = false;
    bool mPlaying = false;
    bool mSeekPending = false;
    double mTime = 0;
    double mLength = 0;
};

}  // namespace engine
