#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Texture.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlWindowHost.h"
#include "tests/support/TestOutputFolder.h"

namespace engine::testing {

std::filesystem::path SaveTestPicture(const Texture& picture, std::string_view name) {
    const std::filesystem::path file = TestOutputFolder() / (std::string(name) + ".png");
    std::string error;
    EXPECT_TRUE(PngWriter::Save(picture, file, error)) << error;
    return file;
}

std::shared_ptr<Texture> ReadWindowBack(SdlWindowHost& host, Engine& engine, std::string_view name) {
    host.CaptureNextFrame();
    engine.RunFrames(1);
    std::shared_ptr<Texture> picture = host.TakeCapture();
    EXPECT_TRUE(picture) << "the window's frame could not be read back";
    if (picture) {
        SaveTestPicture(*picture, name);
    }
    return picture;
}

}  // namespace engine::testing
