#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A sound file the audio output can play. Its name is the file's stem, so "sounds/ui/ui_click.wav" is
// "ui_click"; its length is read from the file, so a silent output can still keep time.
class AudioClip {
public:
    // A PCM WAVE file; none when the file is missing or not one.
    static std::optional<AudioClip> LoadWave(const std::filesystem::path& file);

    const std::string& GetName() const { return mName; }
    const std::filesystem::path& GetPath() const { return mPath; }
    float GetLength() const { return mLength; }

    bool operator==(const AudioClip& other) const { return mPath == other.mPath; }

private:
    AudioClip(std::filesystem::path path, float length);

    std::filesystem::path mPath;
    std::string mName;
    float mLength = 0;
};

}  // namespace engine
