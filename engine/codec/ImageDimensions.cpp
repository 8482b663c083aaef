#include "engine/codec/ImageDimensions.h"

#include <algorithm>
#include <array>

namespace engine::codec {
namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t ReadBigEndian(ByteView bytes, std::size_t at, std::size_t count) {
    uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

std::optional<ImageDimensions> ReadPng(ByteView bytes) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (bytes.size() < 24 || !std::equal(kPngSignature.begin(), kPngSignature.end(), bytes.begin()) ||
        ReadBigEndian(bytes, 12, 4) != 0x49484452) {
        return std::nullopt;
    }
    const uint32_t width = ReadBigEndian(bytes, 16, 4);
    const uint32_t height = ReadBigEndian(bytes, 20, 4);
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return ImageDimensions{static_cast<int32_t>(width), static_cast<int32_t>(height)};
}

bool IsFrameMarker(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageDimensions> ReadJpeg(ByteView bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) {
        return std::nullopt;
    }
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at;  // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD9)) {
            at += 2;  // markers without a length
            continue;
        }
        const std::size_t length = ReadBigEndian(bytes, at + 2, 2);
        if (length < 2 || at + 2 + length > bytes.size()) {
            return std::nullopt;
        }
        if (IsFrameMarker(marker)) {
            if (length < 7) {
                return std::nullopt;
            }
            const int32_t height = static_cast<int32_t>(ReadBigEndian(bytes, at + 5, 2));
            const int32_t width = static_cast<int32_t>(ReadBigEndian(bytes, at + 7, 2));
            if (width == 0 || height == 0) {
                return std::nullopt;
            }
            return ImageDimensions{width, height};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageDimensions> ImageDimensions::Read(ByteView bytes) {
    if (std::optional<ImageDimensions> png = ReadPng(bytes)) {
        return png;
    }
    return ReadJpeg(bytes);
}

}  // namespace engine::codec
