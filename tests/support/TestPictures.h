#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {
class Engine;
class SdlWindowHost;
class Texture;
}  // namespace engine

namespace engine::testing {

// Saves the picture as <name>.png in the test's output folder (a failed save fails the test) and answers
// the file.
std::filesystem::path SaveTestPicture(const Texture& picture, std::string_view name);

// Draws the current frame of every camera with the software renderer at width x height and saves it as above.
// Null (the test failed) when the target could not be made or read.
std::shared_ptr<Texture> RenderSoftwarePicture(int width, int height, std::string_view name);

// Runs one frame of the engine, reads the window back as that frame is presented, and saves it as above.
// Null (the test failed) when the frame could not be read.
std::shared_ptr<Texture> ReadWindowBack(SdlWindowHost& host, Engine& engine, std::string_view name);

}  // namespace engine::testing
