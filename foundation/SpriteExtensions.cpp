/*
 * Applies one sorting order per renderer on top of a common base. Both public overloads feed a
 * single template, which takes a small function that turns an element, raw pointer or Ref, into a
 * renderer pointer.
 */
#include "foundation/SpriteExtensions.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Renderer.h"
#include "foundation/Text.h"

namespace GameCore::Utils {
namespace {

template <class Element, class ToRenderer>
void ApplyOrders(std::span<const Element> renderers, std::span<const int> orders, int sorting,
                 ToRenderer toRenderer) {
    for (size_t i = 0; i < renderers.size(); ++i) {
        engine::Renderer* renderer = toRenderer(renderers[i]);
        // This test comes before the length test, so dead entries beyond the orders raise no
        // error. A dead entry still uses up its index: with base 10 and orders {1, 2, 3}, a dead
        // second renderer leaves the third at 13.
        if (!engine::IsAlive(renderer)) {
            continue;
        }
        if (i >= orders.size()) {
            engine::Debug::LogError(
                Text::Format("SpriteExtensions.SetSortingOrder() : {0} orders for {1} renderers",
                             orders.size(), renderers.size()));
            // Later indexes are out of range too, so stopping here skips no valid order and keeps
            // the log to one line.
            return;
        }
        renderer->SetSortingOrder(sorting + orders[i]);
    }
}

}  // namespace

void SpriteExtensions::SetSortingOrder(std::span<engine::Renderer* const> renderers,
                                       std::span<const int> orders, int sorting) {
    ApplyOrders<engine::Renderer*>(renderers, orders, sorting,
                                   [](engine::Renderer* renderer) { return renderer; });
}

void SpriteExtensions::SetSortingOrder(std::span<const engine::Ref<engine::Renderer>> renderers,
                                       std::span<const int> orders, int sorting) {
    ApplyOrders<engine::Ref<engine::Renderer>>(
        renderers, orders, sorting,
        [](const engine::Ref<engine::Renderer>& renderer) { return renderer.Get(); });
}

}  // namespace GameCore::Utils
