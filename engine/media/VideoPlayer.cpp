/*
 * Drives a movie from the frame loop. Prepare starts a worker, and Update first polls it through
 * ReportFacts until the movie is open, then keeps the sound in step and lets Advance move the
 * clock and show the picture that is due. Stop throws the worker away and clears the play state,
 * so preparing again starts afresh.
 */
#include "engine/media/VideoPlayer.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Texture.h"
#include "engine/core/Time.h"
#include "engine/media/VideoDecodeWorker.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetUrl(std::string url, VideoDecoder::Options options) {
    Stop();
    mUrl = std::move(url);
    mOptions = std::move(options);
    mLength = 0;  // the new movie's is known once prepared
}

void VideoPlayer::Prepare() {
    if (mWorker)
        return;
    mSound = std::make_shared<AudioStream>();
    mWorker = std::make_unique<VideoDecodeWorker>(mUrl, mOptions, mSound);
}

void VideoPlayer::Pause() {
    mPlaying = false;
    FollowWithSound();
}

void VideoPlayer::SetVolume(float volume) {
    mVolume = volume;
    if (IsSounding())
        AudioOutput::Current().SetVolume(mVoice, volume);
}

void VideoPlayer::FollowWithSound() {
    if (!mPrepared || !mHasAudio)
        return;
    if (mPlaying && !IsSounding()) {
        mVoice = AudioOutput::Current().PlayStream(mSound, mVolume);
        // The voice is paused while the player plays, or runs while it does not: the two flags are
        // equal exactly when the voice needs telling.
        mSoundPaused = false;
    } else if (IsSounding() && mSoundPaused == mPlaying) {
        // Only a change reaches the output: pausing and resuming take its audio lock.
        AudioOutput::Current().SetPaused(mVoice, !mPlaying);
        mSoundPaused = !mPlaying;
    }
}

void VideoPlayer::StopSound() {
    if (IsSounding())
        AudioOutput::Current().Stop(mVoice);
    mVoice = AudioOutput::kNoVoice;
    mSoundPaused = false;
}

void VideoPlayer::Play() {
    Prepare();
    mPlaying = true;
}

void VideoPlayer::Stop() {
    StopSound();
    mWorker.reset();
    mSound.reset();
    mHasAudio = false;
    mPrepared = false;
    mPlaying = false;
    mSeekPending = false;
    mTime = 0;
}

void VideoPlayer::SetTime(double seconds) {
    if (!mPrepared)
        return;
    mTime = std::clamp(seconds, 0.0, mLength);
    mWorker->SeekTo(mTime);
    mSound->Clear();
    mSeekPending = true;
}

void VideoPlayer::Update() {
    if (!mWorker)
        return;
    if (!mPrepared) {
        ReportFacts();
        return;
    }
    FollowWithSound();
    if (mPlaying)
        Advance();
    else if (mSeekPending)
        ShowSeekedPicture();
}

void VideoPlayer::ShowSeekedPicture() {
    if (std::optional<VideoFrame> picture = mWorker->Take()) {
        Show(*picture);
        mSeekPending = false;
    }
}

void VideoPlayer::ReportFacts() {
    const VideoDecodeWorker::Facts facts = mWorker->GetFacts();
    if (facts.status == VideoDecodeWorker::Status::Failed) {
        // Stop destroys the worker and runs before the event, so a handler may set another address
        // and prepare again; facts is a copy and keeps the error text.
        Stop();
        if (errorReceived)
            errorReceived(*this, facts.error);
        return;
    }
    if (facts.status == VideoDecodeWorker::Status::Opening)
        return;
    mLength = facts.length;
    mHasAudio = facts.hasAudio;
    mTexture = Texture::Create("video", facts.width, facts.height);
    // Set before the event, so a handler can already call SetTime.
    mPrepared = true;
    if (prepareCompleted)
        prepareCompleted(*this);
}

void VideoPlayer::Advance() {
    const std::optional<double> next = mWorker->PeekTime();
    if (!next) {
        if (mWorker->GetFacts().status != VideoDecodeWorker::Status::Ended)
            return;  // the worker is behind: wait for it
        if (mLooping) {
            mWorker->SeekTo(0);
            mSound->Clear();
            mTime = 0;
        } else {
            mPlaying = false;
            FollowWithSound();
        }
        // The event comes last because a handler may call Stop, which destroys the worker.
        if (loopPointReached)
            loopPointReached(*this);
        return;
    }
    mSeekPending = false;
    mTime += Time::UnscaledDeltaTime();
    std::optional<VideoFrame> shown;
    // Shows only the latest picture that is due. With mTime at 1.10 and pictures at 1.03, 1.07 and
    // 1.13, the first is dropped, the second shown and the third left for a later frame.
    while (const std::optional<double> due = mWorker->PeekTime()) {
        if (*due > mTime)
            break;
        shown = mWorker->Take();
    }
    if (shown)
        Show(*shown);
}

// A picture whose size differs from the texture's gets a new texture, so code holding the old one
// must ask GetTexture again. The copy is bounded by the smaller of the two buffers.
void VideoPlayer::Show(const VideoFrame& picture) {
    if (picture.width != mTexture->GetWidth() || picture.height != mTexture->GetHeight())
        mTexture = Texture::Create("video", picture.width, picture.height);
    std::span<std::uint8_t> pixels = mTexture->GetPixels();
    std::memcpy(pixels.data(), picture.rgba.data(), std::min(pixels.size(), picture.rgba.size()));
    mTexture->MarkChanged();
}

}  // namespace engine
