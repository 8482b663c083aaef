#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Texture.h"
#include "engine/render/PngWriter.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

class ImageDecoderTest : public testing::EngineFixture {
protected:
    Bytes PngOf(const Texture& texture) {
        const auto file = DataDir() / (texture.GetName() + ".png");
        std::string error;
        EXPECT_TRUE(PngWriter::Save(texture, file, error)) << error;
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }

    // A solid image as JPEG, through SDL_image's own encoder.
    static Bytes JpegOf(int width, int height, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, r, g, b, 255));
        Bytes bytes(1 << 16);
        SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
        const int saved = IMG_SaveJPG_RW(surface, out, 0, 95);
        bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
        SDL_RWclose(out);
        SDL_FreeSurface(surface);
        EXPECT_EQ(saved, 0) << IMG_GetError();
        return bytes;
    }

    // A JPEG start and a frame header of the given size, then `rest` in place of the pixel data.
    static Bytes JpegFrame(int width, int height, const std::string& rest) {
        const auto high = [](int value) { return static_cast<std::uint8_t>(value >> 8); };
        const auto low = [](int value) { return static_cast<std::uint8_t>(value); };
        Bytes bytes = {0xFF,        0xD8,        0xFF,       0xC0, 0, 11,   8, high(height),
                       low(height), high(width), low(width), 1,    1, 0x11, 0};
        // Appended byte by byte: GCC 12 misreads a range insert into this vector as out of bounds.
        for (const char byte : rest) {
            bytes.push_back(static_cast<std::uint8_t>(byte));
        }
        return bytes;
    }
};

TEST_F(ImageDecoderTest, PngDecodesToTheSamePixelsWithAlpha) {
    auto original = Texture::Create("original", 3, 2);
    original->SetPixel(0, 0, Color{1, 0, 0, 1});
    original->SetPixel(2, 1, Color{0, 0, 1, 0.5f});
    const auto decoded = ImageDecoder::Decode(PngOf(*original), "decoded");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetName(), "decoded");
    ASSERT_EQ(decoded->GetWidth(), 3);
    ASSERT_EQ(decoded->GetHeight(), 2);
    EXPECT_TRUE(
        std::equal(original->GetPixels().begin(), original->GetPixels().end(), decoded->GetPixels().begin()));
}

TEST_F(ImageDecoderTest, JpegDecodesToOpaquePixels) {
    const auto decoded = ImageDecoder::Decode(JpegOf(16, 8, 200, 40, 40), "photo");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetWidth(), 16);
    EXPECT_EQ(decoded->GetHeight(), 8);
    const Color middle = decoded->GetPixel(8, 4);
    EXPECT_NEAR(middle.r, 200 / 255.0, 0.05);
    EXPECT_NEAR(middle.g, 40 / 255.0, 0.05);
    EXPECT_EQ(middle.a, 1);
}

TEST_F(ImageDecoderTest, RefusedBytesGiveNoTextureAndAWarningNamingTheImage) {
    Bytes brokenPng = PngOf(*Texture::Create("broken", 4, 4));
    brokenPng.resize(brokenPng.size() / 2);
    Bytes brokenJpeg = JpegOf(8, 8, 0, 0, 0);
    brokenJpeg.resize(20);
    const std::string gif = "GIF89a\x01\x00\x01\x00";
    // An SVG in a JPEG's first segment (no zero byte before it), then a frame header: SDL_image's own guess
    // from the content takes these bytes for an SVG.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
                      R"(<rect width="4" height="4" fill="red"/>)";
    svg.resize(0x120 - 2, ' ');
    Bytes svgBehindJpeg = {0xFF, 0xD8, 0xFF, 0xE1, 0x01, 0x20};
    svgBehindJpeg.insert(svgBehindJpeg.end(), svg.begin(), svg.end());
    const Bytes frame = JpegFrame(4, 4, "</svg>");
    svgBehindJpeg.insert(svgBehindJpeg.end(), frame.begin() + 2, frame.end());
    struct RefusedCase {
        const char* name;
        Bytes bytes;
        const char* reason;
    };
    const RefusedCase cases[] = {
        {"empty", {}, "not a PNG or JPEG"},
        {"gif", Bytes(gif.begin(), gif.end()), "not a PNG or JPEG"},
        {"truncated png", brokenPng, "cannot decode"},
        // The image header, then an ancillary chunk whose check sum fails, and the end cut off.
        {"png cut after a chunk",
         Bytes{0x89, 'P',  'N', 'G', '\r', '\n', 0x1A, '\n', 0,   0,   0,    13,  'I', 'H',
               'D',  'R',  0,   0,   0,    1,    0,    0,    0,   1,   8,    2,   0,   0,
               1,    0xE7, 'p', 'c', 'H',  0,    0,    0,    12,  't', 'R',  'N', 'S', 'I',
               'E',  'N',  'I', 'D', 'D',  'A',  'I',  'E',  'N', 'D', 0xAE, 'B', '`', 0x82},
         "cut short"},
        {"truncated jpeg", brokenJpeg, "no picture size in its header"},
        {"jpeg without pixels", JpegFrame(8, 8, "\xFF\xD9"), "cannot decode"},
        // Another format's text behind a JPEG start must not reach that format's parser.
        {"svg behind a jpeg start", svgBehindJpeg, "cannot decode"},
        // A header claiming more than the bounds is refused before anything is allocated for it.
        {"claims too wide", JpegFrame(16973, 8, "\xFF\xD9"), "16973 x 8 is larger than 4096 x 4096"},
        {"claims too high", JpegFrame(8, 65500, "\xFF\xD9"), "8 x 65500 is larger than 4096 x 4096"},
        {"too wide", PngOf(*Texture::Create("wide", ImageDecoder::kMaxSide + 1, 1)),
         "larger than 4096 x 4096"},
        {"too high", PngOf(*Texture::Create("high", 1, ImageDecoder::kMaxSide + 1)),
         "larger than 4096 x 4096"},
    };
    for (const RefusedCase& c : cases) {
        Log().Clear();
        EXPECT_EQ(ImageDecoder::Decode(c.bytes, c.name), nullptr) << c.name;
        EXPECT_TRUE(Log().Contains(LogType::Warning, std::string("\"") + c.name + "\"")) << c.name;
        EXPECT_TRUE(Log().Contains(LogType::Warning, c.reason)) << c.name;
    }
}

TEST_F(ImageDecoderTest, TheLargestSideAllowedStillDecodes) {
    const auto decoded =
        ImageDecoder::Decode(PngOf(*Texture::Create("strip", ImageDecoder::kMaxSide, 2)), "strip");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->GetWidth(), ImageDecoder::kMaxSide);
}

}  // namespace
}  // namespace engine
