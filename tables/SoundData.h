#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <string>

// What the sound manager reads of a sound row, whichever table it comes from.
class SoundInfoData {
public:
    virtual ~SoundInfoData() = default;
    virtual ::SoundType SoundType() const = 0;
    virtual std::uint8_t BundleLoad() const = 0;
    virtual std::uint8_t PlayCount() const = 0;
    virtual std::int32_t Index() const = 0;
    virtual float Volume() const = 0;
    virtual const std::string& Name() const = 0;
};

struct SoundRow : SoundInfoData {
    ::SoundType soundType{};
    std::uint8_t bundleLoad = 0;
    std::uint8_t playCount = 0;
    std::int32_t index = 0;
    float volume = 0.0f;
    std::string name;

    ::SoundType SoundType() const override { return soundType; }
    std::uint8_t BundleLoad() const override { return bundleLoad; }
    std::uint8_t PlayCount() const override { return playCount; }
    std::int32_t Index() const override { return index; }
    float Volume() const override { return volume; }
    const std::string& Name() const override { return name; }
};

// A downloaded sound ("sound.csv" in the tables bundle).
struct SoundData : SoundRow {
    static const RowFields<SoundData>& Fields();
};

// A built-in sound ("sound.csv" among the built-in resources; ids above 109999999).
struct ResourceSoundData : SoundRow {
    static const RowFields<ResourceSoundData>& Fields();
};
