#pragma once

#include <span>

#include "engine/core/Ref.h"

namespace engine {
class Renderer;
}

namespace GameCore::Utils {

class SpriteExtensions {
public:
    // Renderer i gets the sorting order sorting + orders[i]; null or destroyed renderers are skipped. A
    // renderer without an order keeps its own, and the shortfall is logged once.
    static void SetSortingOrder(std::span<engine::Renderer* const> renderers, std::span<const int> orders,
                                int sorting);
    static void SetSortingOrder(std::span<const engine::Ref<engine::Renderer>> renderers,
                                std::span<const int> orders, int sorting);
};

}  // namespace GameCore::Utils
