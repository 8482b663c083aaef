#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/media/VideoDecoder.h"

namespace engine {

// Opens and decodes a movie on its own thread, a few pictures ahead of the player. The main thread only
// takes finished pictures and reads the state under the lock.
class VideoDecodeWorker {
public:
    enum class Status { Opening, Decoding, Ended, Failed };
    struct Facts {
        Status status = Status::Opening;
        std::string error;
        double length = 0;
        int width = 0;
        int height = 0;
        bool hasAudio = false;
    };

    // The movie's sound goes to `sound` when one is given.
    VideoDecodeWorker(std::string url, VideoDecoder::Options options,
                      std::shared_ptr<AudioStream> sound = {});
    ~VideoDecodeWorker();
    VideoDecodeWorker(const VideoDecodeWorker&) = delete;
    VideoDecodeWorker& operator=(const VideoDecodeWorker&) = delete;

    Facts GetFacts() const;
    // The earliest decoded picture's time; none while nothing is decoded.
    std::optional<double> PeekTime() const;
    std::optional<VideoFrame> Take();
    // Drops the decoded pictures and decodes again from the first picture at or after that time.
    void SeekTo(double seconds);

private:
    static constexpr std::size_t kPicturesAhead = 4;
    void Run(std::string url, VideoDecoder::Options options, std::shared_ptr<AudioStream> sound);

    mutable std::mutex mLock;
    std::condition_variable mWake;
    std::deque<VideoFrame> mPictures;
    Facts mFacts;
    bool mRestart = false;
    double mRestartAt = 0;
    bool mQuit = false;
    std::thread mThread;
};

}  // namespace engine
