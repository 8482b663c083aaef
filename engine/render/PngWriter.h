#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Texture;

// Saves a texture as a PNG file (screenshots, pictures of test frames).
class PngWriter {
public:
    // False with the reason in error; the folder must exist.
    static bool Save(const Texture& texture, const std::filesystem::path& path, std::string& error);
};

}  // namespace engine
