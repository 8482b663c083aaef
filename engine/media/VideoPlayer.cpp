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
}

void VideoPlayer::Prepare() {
    if (!mWorker)
        mWorker = std::make_unique<VideoDecodeWorker>(mUrl, mOptions);
}

void VideoPlayer::Play() {
    Prepare();
    mPlaying = true;
}

void VideoPlayer::Stop() {
    mWorker.reset();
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
    mSeekPending = true;
}

void VideoPlayer::Update() {
    if (!mWorker)
        return;
    if (!mPrepared) {
        ReportFacts();
        return;
    }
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
        Stop();
        if (errorReceived)
            errorReceived(*this, facts.error);
        return;
    }
    if (facts.status == VideoDecodeWorker::Status::Opening)
        return;
    mLength = facts.length;
    mTexture = Texture::Create("video", facts.width, facts.height);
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
            mTime = 0;
        } else {
            mPlaying = false;
        }
        if (loopPointReached)
            loopPointReached(*this);
        return;
    }
    mSeekPending = false;
    mTime += Time::UnscaledDeltaTime();
    std::optional<VideoFrame> shown;
    while (const std::optional<double> due = mWorker->PeekTime()) {
        if (*due > mTime)
            break;
        shown = mWorker->Take();
    }
    if (shown)
        Show(*shown);
}

void VideoPlayer::Show(const VideoFrame& picture) {
    if (picture.width != mTexture->GetWidth() || picture.height != mTexture->GetHeight())
        mTexture = Texture::Create("video", picture.width, picture.height);
    std::span<std::uint8_t> pixels = mTexture->GetPixels();
    std::memcpy(pixels.data(), picture.rgba.data(), std::min(pixels.size(), picture.rgba.size()));
    mTexture->MarkChanged();
}

}  // namespace engine
