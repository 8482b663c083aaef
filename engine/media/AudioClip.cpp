/*
 * Builds clips from WAVE data, taking the length from the chunk headers without decoding samples.
 * LoadWave and FromWaveBytes both go through ReadWaveLength and give no clip when it finds no
 * length. They differ in what the clip keeps: only the path, or the shared bytes as well.
 */
#include "engine/media/AudioClip.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <span>

namespace engine {

namespace {

// Assembling the value byte by byte makes it independent of the host's byte order: 44 AC 00 00
// gives 44100. The caller must pass at least four bytes.
std::uint32_t ReadLittle32(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Seconds of sound in a RIFF WAVE: the data chunk's size over the format's byte rate.
std::optional<float> ReadWaveLength(std::span<const std::uint8_t> wave) {
    if (wave.size() < 12 || std::memcmp(wave.data(), "RIFF", 4) != 0 ||
        std::memcmp(wave.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t byteRate = 0;
    std::size_t offset = 12;
    // The offset never exceeds the size here, so the unsigned subtraction cannot wrap.
    while (wave.size() - offset >= 8) {
        const std::span<const std::uint8_t> header = wave.subspan(offset, 8);
        const std::uint32_t size = ReadLittle32(header.subspan(4));
        offset += 8;
        if (std::memcmp(header.data(), "fmt ", 4) == 0) {
            if (size < 16 || wave.size() - offset < 16)
                return std::nullopt;
            byteRate = ReadLittle32(wave.subspan(offset + 8));
        } else if (std::memcmp(header.data(), "data", 4) == 0) {
            if (byteRate == 0)
                return std::nullopt;
            // With 88200 data bytes at 176400 bytes per second this gives 0.5.
            return static_cast<float>(static_cast<double>(size) / byteRate);
        }
        // Chunks are padded to an even size.
        const std::uint64_t next = std::uint64_t{offset} + size + (size & 1);
        // The sum is 64-bit, so a huge chunk size cannot wrap and send the walk backwards.
        if (next > wave.size())
            return std::nullopt;
        offset = static_cast<std::size_t>(next);
    }
    return std::nullopt;
}

}  // namespace

// The name is taken from mPath because the parameter has already been moved from; mPath must stay
// declared before mName.
AudioClip::AudioClip(std::filesystem::path path, Bytes bytes, float length)
    : mPath(std::move(path)), mName(mPath.stem().string()), mBytes(std::move(bytes)), mLength(length) {}

std::optional<AudioClip> AudioClip::LoadWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const std::optional<float> length = ReadWaveLength(bytes);
    if (!length)
        return std::nullopt;
    return AudioClip(file, nullptr, *length);
}

std::optional<AudioClip> AudioClip::FromWaveBytes(std::filesystem::path path, Bytes bytes) {
    const std::optional<float> length = bytes ? ReadWaveLength(*bytes) : std::nullopt;
    if (!length)
        return std::nullopt;
    return AudioClip(std::move(path), std::move(bytes), *length);
}

}  // namespace engine
