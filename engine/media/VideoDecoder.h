#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/media/VideoFrame.h"

namespace engine {

class AudioStream;

// Reads the pictures of an MP4 movie as RGBA. Only the protocols, the container and the codecs a movie
// needs are accepted, so a file or a server cannot make the demuxer open anything else (a playlist named
// .mp4 is refused). Not thread-safe: one owner at a time, which may be a worker thread.
class VideoDecoder {
public:
    struct Options {
        // "file", or for downloads "https,tls,tcp" (tests add "http" on loopback).
        std::string protocols = "file";
        std::chrono::milliseconds readTimeout{10000};
        bool verifyTls = true;
    };

    // Null, with the reason in `error`, when the source cannot be opened as a movie.
    static std::unique_ptr<VideoDecoder> Open(const std::string& url, const Options& options,
                                              std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // The movie's sound goes to the sink as its packets are read; without a sink it is passed over.
    void SetAudioSink(std::shared_ptr<AudioStream> sink);
    bool HasAudio() const;

    // Seconds; 0 when the container does not say.
    double GetLength() const;
    int GetWidth() const;
    int GetHeight() const;

    // The next picture; none at the end or on a decoding error.
    std::optional<VideoFrame> ReadFrame();
    // Decodes into `frame`, reusing its storage; false at the end.
    bool ReadFrame(VideoFrame& frame);
    // The next ReadFrame answers the first picture at or after that time.
    bool Seek(double seconds);

private:
    struct State;
    explicit VideoDecoder(std::unique_ptr<State> state);
    bool DecodeNext();
    void DecodeSound();

    std::unique_ptr<State> mState;
};

}  // namespace engine
