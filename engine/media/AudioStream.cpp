/*
 * Queues interleaved samples between a writer and a reader, with one mutex guarding both the queue
 * and the read count. Sizes are in frames outside and in samples inside, two to a frame.
 */
#include "engine/media/AudioStream.h"

#include <algorithm>

namespace engine {

void AudioStream::Push(const std::int16_t* samples, std::size_t frames) {
    std::lock_guard lock(mLock);
    mSamples.insert(mSamples.end(), samples, samples + frames * kChannels);
    const std::size_t capacity = kCapacityFrames * kChannels;
    // Drops the oldest samples: pushing 100 frames onto a full queue removes 200 samples from the
    // front.
    if (mSamples.size() > capacity)
        mSamples.erase(mSamples.begin(),
                       mSamples.begin() + static_cast<std::ptrdiff_t>(mSamples.size() - capacity));
}

std::size_t AudioStream::Pull(std::int16_t* samples, std::size_t frames) {
    std::lock_guard lock(mLock);
    // Asking for 1024 frames with 300 held copies 600 samples, zeroes the other 1448 and returns
    // 300.
    const std::size_t sound = std::min(frames, mSamples.size() / kChannels);
    const auto end = mSamples.begin() + static_cast<std::ptrdiff_t>(sound * kChannels);
    std::copy(mSamples.begin(), end, samples);
    mSamples.erase(mSamples.begin(), end);
    std::fill(samples + sound * kChannels, samples + frames * kChannels, std::int16_t{0});
    mPulledFrames += sound;
    return sound;
}

void AudioStream::Clear() {
    std::lock_guard lock(mLock);
    mSamples.clear();
}

std::size_t AudioStream::GetQueuedFrames() const {
    std::lock_guard lock(mLock);
    return mSamples.size() / kChannels;
}

std::uint64_t AudioStream::GetPulledFrames() const {
    std::lock_guard lock(mLock);
    return mPulledFrames;
}

}  // namespace engine
