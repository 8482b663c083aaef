#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A sound the audio output can play: a file, or a file's bytes held in memory (a bundle's asset). Its name
// is the path's stem, so "sounds/ui/ui_click.wav" is "ui_click"; its length is read from the sound itself,
// so a silent output can still keep time.
class AudioClip {
public:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

    // A PCM WAVE file; none when the file is missing or not one.
    static std::optional<AudioClip> LoadWave(const std::filesystem::path& file);
    // A PCM WAVE file's bytes, shared rather than copied, known by `path`; none when they are not one.
    static std::optional<AudioClip> FromWaveBytes(std::filesystem::path path, Bytes bytes);

    const std::string& GetName() const { return mName; }
    const std::filesystem::path& GetPath() const { return mPath; }
    // The sound's bytes for a clip held in memory; null for a file.
    const Bytes& GetBytes() const { return mBytes; }
    float GetLength() const { return mLength; }

    bool operator==(const AudioClip& other) const { return mPath == other.mPath && mBytes == other.mBytes; }

private:
    AudioClip(std::filesystem::path path, Bytes bytes, float length);

    std::filesystem::path mPath;
    std::string mName;
    Bytes mBytes;
    float mLength = 0;
};

}  // namespace engine
