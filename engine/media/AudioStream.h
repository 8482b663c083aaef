#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace engine {

// Sound made while it plays, such as a movie's: interleaved 16-bit stereo at kRate, written by a decoder
// thread and read by the sound device's thread. It holds at most kCapacityFrames; older sound is dropped
// past that, so an output that never reads (the silent one) keeps it small.
class AudioStream {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr std::size_t kCapacityFrames = 2 * kRate;

    void Push(const std::int16_t* samples, std::size_t frames);
    // Fills `frames` frames, with silence past what is held; answers the frames that were sound.
    std::size_t Pull(std::int16_t* samples, std::size_t frames);
    void Clear();
    std::size_t GetQueuedFrames() const;
    // Every frame read so far.
    std::uint64_t GetPulledFrames() const;

private:
    mutable std::mutex mLock;
    std::deque<std::int16_t> mSamples;
    std::uint64_t mPulledFrames = 0;
};

}  // namespace engine
