/*
 * Holds one process-wide list of layer names and turns a name into its position there, falling
 * back on the default layer.
 */
#include "engine/core/SortingLayers.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kDefaultLayer = "Default";

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{std::string(kDefaultLayer)};
    return layers;
}

}  // namespace

void SortingLayers::SetLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), kDefaultLayer) == names.end()) {
        names.insert(names.begin(), std::string(kDefaultLayer));
    }
    Layers() = std::move(names);
}

const std::vector<std::string>& SortingLayers::GetLayers() {
    return Layers();
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Layers();
    auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) {
        // Cannot miss, as every stored list has the default: with Back, Default, UI an unknown
        // name gives 1.
        found = std::find(layers.begin(), layers.end(), kDefaultLayer);
    }
    return static_cast<int>(found - layers.begin());
}

}  // namespace engine
