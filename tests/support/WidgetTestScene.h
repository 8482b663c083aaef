#pragma once

#include <memory>
#include <string_view>

#include "engine/core/DrawList.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace engine::ui {
class Atlas;
class Label;
class ScrollView;
}  // namespace engine::ui

namespace engine::testing {

// The widget scene pictures are checked and timed on, on a 1080 x 1920 screen under one camera clearing to
// its background (a world unit is a pixel, the world origin at the screen centre): two overlapping panels
// whose order comes from their depths alone, a scrolling list of rows with labels clipped at its panel's
// edge, an atlas sprite drawn plain and tinted yellow, and a label. The parts' places are kept in target
// pixels (top-left origin) for the pixel checks.
struct WidgetTestScene {
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    static constexpr Color kBackground{0.1f, 0.1f, 0.15f, 1};
    static constexpr Color kTint{1, 1, 0, 1};
    static constexpr int kRows = 8;

    ScreenRect lowerPanel{80, 80, 500, 500};
    ScreenRect upperPanel{330, 330, 500, 500};
    ScreenRect listClip{80, 900, 560, 420};
    ScreenRect plainSprite{720, 900, 240, 240};
    ScreenRect tintedSprite{720, 1200, 240, 240};
    ScreenRect Row(int index) const { return {80, 900 + 100.0f * static_cast<float>(index), 700, 80}; }

    Camera* camera = nullptr;
    std::shared_ptr<ui::Atlas> atlas;
    ui::ScrollView* list = nullptr;
    ui::Label* label = nullptr;

    // The colour an atlas sprite of that name shows untinted.
    Color SpriteColor(std::string_view name) const;
    // The label's drawn rectangle in target pixels.
    ScreenRect LabelRect() const;

    // Builds the scene in the engine running; text is set in the given font of the installed backend.
    static WidgetTestScene Build(std::string_view font);
};

}  // namespace engine::testing
