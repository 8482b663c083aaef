/*
 * Gets a frame as a texture and writes it out as a PNG, either by rendering a draw list in
 * software or by capturing what the window presents. Failures are reported with EXPECT, which lets
 * the function carry on, so each step that needs a result checks for null itself.
 */
#include "tests/support/TestPictures.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderPipeline.h"
#include "engine/core/Texture.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SdlWindowHost.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "tests/support/TestOutputFolder.h"

namespace engine::testing {

std::filesystem::path SaveTestPicture(const Texture& picture, std::string_view name) {
    const std::filesystem::path file = TestOutputFolder() / (std::string(name) + ".png");
    std::string error;
    EXPECT_TRUE(PngWriter::Save(picture, file, error)) << error;
    // The path is answered even when the save failed; the test has been marked failed by then.
    return file;
}

std::shared_ptr<Texture> RenderSoftwarePicture(int width, int height, std::string_view name) {
    std::string error;
    const std::unique_ptr<SoftwareRenderTarget> target = SoftwareRenderTarget::Create(width, height, error);
    EXPECT_TRUE(target) << error;
    if (!target) {
        return nullptr;
    }
    DrawList frame;
    RenderPipeline::BuildFrame(frame);
    target->Render(frame);
    std::shared_ptr<Texture> picture = target->ReadPixels(std::string(name));
    EXPECT_TRUE(picture) << "the software frame could not be read";
    if (picture) {
        SaveTestPicture(*picture, name);
    }
    return picture;
}

std::shared_ptr<Texture> ReadWindowBack(SdlWindowHost& host, Engine& engine, std::string_view name) {
    // The capture has to be requested before the frame runs, since it is taken while that frame is
    // presented.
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
