/*
 * Checks the video decoder by itself, with no player or clock: opening a clip, reading its
 * pictures in order and seeking to a second. The sample clip is red, green and blue for a second
 * each, so the colour at a picture's centre tells which second it came from. A failed open gives a
 * null decoder and an error text.
 */
#include "engine/media/VideoDecoder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/TemporaryFolder.h"

namespace {

using engine::VideoDecoder;
using engine::VideoFrame;

struct Rgb {
    int r, g, b;
};

// The colour at the picture's centre, each channel rounded to 0 or 255 (the codec blurs them a little).
Rgb CentreColour(const VideoFrame& frame) {
    // Pixels lie row by row, 4 bytes each. In a 64 by 48 picture the centre is at (24 * 64 + 32) *
    // 4 = 6272.
    const std::size_t at = (static_cast<std::size_t>(frame.height / 2) * frame.width + frame.width / 2) * 4;
    auto level = [&](std::size_t channel) { return frame.rgba[at + channel] > 127 ? 255 : 0; };
    return {level(0), level(1), level(2)};
}

// The expectation records the error but does not end the test, so null can still be returned and
// each caller asserts on the decoder before using it.
std::unique_ptr<VideoDecoder> OpenClip(const std::string& url = CLIENT_COLOUR_CLIP) {
    std::string error;
    std::unique_ptr<VideoDecoder> decoder = VideoDecoder::Open(url, {}, error);
    EXPECT_NE(decoder, nullptr) << error;
    return decoder;
}

TEST(VideoDecoderTest, ReadsTheMoviesLengthSizeAndEveryPicture) {
    std::unique_ptr<VideoDecoder> decoder = OpenClip();
    ASSERT_TRUE(decoder);
    EXPECT_NEAR(decoder->GetLength(), 3.0, 0.05);
    EXPECT_EQ(decoder->GetWidth(), 64);
    EXPECT_EQ(decoder->GetHeight(), 48);

    int pictures = 0;
    // Below zero, so that a first picture at time 0 counts as later.
    double last = -1;
    while (const std::optional<VideoFrame> frame = decoder->ReadFrame()) {
        EXPECT_GT(frame->time, last);
        last = frame->time;
        EXPECT_EQ(frame->rgba.size(), 64u * 48u * 4u);
        ++pictures;
    }
    // Ten pictures a second for 3 seconds.
    EXPECT_EQ(pictures, 30);
    EXPECT_FALSE(decoder->ReadFrame()) << "the end stays the end";
}

TEST(VideoDecoderTest, ASeekLandsOnThePictureOfThatSecond) {
    std::unique_ptr<VideoDecoder> decoder = OpenClip();
    ASSERT_TRUE(decoder);
    // The order makes the decoder seek backward twice and then forward again, after it has already
    // read on.
    const struct {
        double time;
        Rgb colour;
    } cases[] = {{2.5, {0, 0, 255}}, {1.0, {0, 255, 0}}, {0.0, {255, 0, 0}}, {1.9, {0, 255, 0}}};
    for (const auto& [time, colour] : cases) {
        ASSERT_TRUE(decoder->Seek(time)) << time;
        const std::optional<VideoFrame> frame = decoder->ReadFrame();
        ASSERT_TRUE(frame) << time;
        // Pictures are 0.1 seconds apart, so a tolerance of about half that refuses the one before
        // and the one after.
        EXPECT_NEAR(frame->time, time, 0.051) << time;
        const Rgb seen = CentreColour(*frame);
        EXPECT_EQ(seen.r, colour.r) << time;
        EXPECT_EQ(seen.g, colour.g) << time;
        EXPECT_EQ(seen.b, colour.b) << time;
    }
}

TEST(VideoDecoderTest, RefusesWhatIsNoMovieOrComesByAProtocolNotAllowed) {
    engine::testing::TemporaryFolder folder;
    // The playlist is well formed and points at the real clip, so the refusal has to come from
    // what the file is, not from its name or from a target that cannot be found.
    const std::filesystem::path playlist = folder.Path() / "clip.mp4";
    std::ofstream(playlist) << "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n"
                            << CLIENT_COLOUR_CLIP << "\n#EXT-X-ENDLIST\n";
    std::string error;
    EXPECT_EQ(VideoDecoder::Open(playlist.string(), {}, error), nullptr) << "a playlist named .mp4";
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(VideoDecoder::Open((folder.Path() / "missing.mp4").string(), {}, error), nullptr);
    EXPECT_EQ(VideoDecoder::Open("http://127.0.0.1:9/clip.mp4", {}, error), nullptr)
        << "http is not among the allowed protocols";
    EXPECT_NE(error.find("open"), std::string::npos) << error;
}

}  // namespace
