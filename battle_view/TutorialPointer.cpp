/*
 * Turns a tutorial step's viewport point and design-pixel offset into a local position measured
 * from the middle of the UI root. CurrentRoot reads the screen's measures, while LocalPosition
 * computes from the root values it is given. The x axis scales by screen width times pixel
 * adjustment, the y axis by the active height.
 */
#include "battle_view/TutorialPointer.h"

#include "engine/core/Screen.h"
#include "engine/ui/Root.h"
#include "tables/TableEnums.h"

namespace {

constexpr float kDesignWidth = 1920;
constexpr float kDesignHeight = 1080;

// Both ranges include their ends and rely on the enum's numeric order, so a point inserted inside
// one of them is placed by viewport too.
bool PlacedByViewport(std::int32_t type) {
    using T = InGameTutorialTransformPointType;
    const auto at = [type](T point) { return type == static_cast<std::int32_t>(point); };
    // The HUD's points stand on the board here, so they are placed like the board's own points.
    return (type >= static_cast<std::int32_t>(T::MY_PLAYER_MANA) && type <= static_cast<std::int32_t>(T::PASS_TURN)) ||
           (type >= static_cast<std::int32_t>(T::MY_PLAYER_DECK_AREA) &&
            type <= static_cast<std::int32_t>(T::OTHER_PLAYER_HAND_AREA)) ||
           at(T::FIND_MY_HAND) || at(T::FIND_UNIT_CHIP) || at(T::CURRENT_TURN_CARD);
}

float OffsetAt(const std::vector<std::int32_t>& offset, std::size_t i) {
    return i < offset.size() ? static_cast<float>(offset[i]) : 0.0f;
}

}  // namespace

TutorialPointer::UiRoot TutorialPointer::CurrentRoot() {
    return {engine::ui::Root::GetPixelSizeAdjustment(), static_cast<float>(engine::Screen::Width()),
            engine::ui::Root::GetVisibleSize().y};
}

std::optional<engine::Vector3> TutorialPointer::LocalPosition(std::int32_t type, engine::Vector2 viewport,
                                                              const std::vector<std::int32_t>& offset,
                                                              const UiRoot& root) {
    if (!PlacedByViewport(type)) {
        return std::nullopt;
    }
    const float offX = root.pixelSizeAdjustment * root.screenWidth / kDesignWidth * OffsetAt(offset, 0);
    const float offY = root.activeHeight / kDesignHeight * OffsetAt(offset, 1);
    // Viewport 0.5 is the middle and maps to 0; with adjustment 1 and width 1920, x 0.75 gives 480
    // before the offset.
    return engine::Vector3{root.pixelSizeAdjustment * root.screenWidth * (viewport.x - 0.5f) + offX,
                           (viewport.y - 0.5f) * root.activeHeight + offY, 0};
}
