/*
 * Decodes a video on its own thread into a short queue of pictures that the owner peeks at and
 * takes. The queue, the facts and the quit and restart flags are shared under mLock, while the
 * decoder is used by the thread alone. Take, SeekTo and the destructor change that state and then
 * signal mWake, which is what Run sleeps on.
 */
#include "engine/media/VideoDecodeWorker.h"

namespace engine {

VideoDecodeWorker::VideoDecodeWorker(std::string url, VideoDecoder::Options options,
                                     std::shared_ptr<AudioStream> sound)
    : mThread([this, url = std::move(url), options = std::move(options), sound = std::move(sound)] {
          Run(url, options, sound);
      }) {}

VideoDecodeWorker::~VideoDecodeWorker() {
    {
        std::lock_guard lock(mLock);
        mQuit = true;
    }
    mWake.notify_all();
    // Waits for a decode or seek in progress to finish, so destruction can block for that long.
    mThread.join();
}

VideoDecodeWorker::Facts VideoDecodeWorker::GetFacts() const {
    std::lock_guard lock(mLock);
    return mFacts;
}

std::optional<double> VideoDecodeWorker::PeekTime() const {
    std::lock_guard lock(mLock);
    if (mPictures.empty())
        return std::nullopt;
    return mPictures.front().time;
}

std::optional<VideoFrame> VideoDecodeWorker::Take() {
    std::optional<VideoFrame> picture;
    {
        std::lock_guard lock(mLock);
        if (mPictures.empty())
            return std::nullopt;
        picture = std::move(mPictures.front());
        mPictures.pop_front();
    }
    // The free place may let a worker waiting on a full queue continue.
    mWake.notify_all();
    return picture;
}

void VideoDecodeWorker::SeekTo(double seconds) {
    {
        std::lock_guard lock(mLock);
        mPictures.clear();
        mRestart = true;
        mRestartAt = seconds;
        // An ended worker sleeps until its status is Decoding again; a failed one stays failed, as
        // its thread has returned.
        if (mFacts.status == Status::Ended)
            mFacts.status = Status::Decoding;
    }
    mWake.notify_all();
}

void VideoDecodeWorker::Run(std::string url, VideoDecoder::Options options,
                            std::shared_ptr<AudioStream> sound) {
    std::string error;
    const std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(url, options, error);
    {
        std::lock_guard lock(mLock);
        if (!decoder) {
            mFacts.status = Status::Failed;
            mFacts.error = error;
            return;
        }
        mFacts = {Status::Decoding,   {}, decoder->GetLength(), decoder->GetWidth(), decoder->GetHeight(),
                  decoder->HasAudio()};
    }
    decoder->SetAudioSink(std::move(sound));
    while (true) {
        {
            std::unique_lock lock(mLock);
            // Sleeps while the queue is full or the video has ended; quitting or a restart gets
            // through in either case.
            mWake.wait(lock, [this] {
                return mQuit || mRestart ||
                       (mFacts.status == Status::Decoding && mPictures.size() < kPicturesAhead);
            });
            if (mQuit)
                return;
            if (mRestart) {
                // Cleared before the seek, so a SeekTo arriving meanwhile sets it again and is
                // served on the next pass.
                mRestart = false;
                const double at = mRestartAt;
                lock.unlock();
                decoder->Seek(at);
                continue;
            }
        }
        // Decoding runs without the lock, so the owner can still peek and take pictures.
        std::optional<VideoFrame> picture = decoder->ReadFrame();
        std::lock_guard lock(mLock);
        // Skipping here also keeps an end reached before the seek from marking the restarted video
        // as ended.
        if (mRestart)
            continue;  // decoded before the restart: stale
        if (picture)
            mPictures.push_back(std::move(*picture));
        else
            mFacts.status = Status::Ended;
    }
}

}  // namespace engine
