#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace GameCore::Utils {

// The on-screen frame-rate line: a smoothed frame time and a label at the bottom left of the screen.
// Drawing goes through a painter, so the immediate-mode GUI (or a test) decides how the label appears.
class FpsLogger {
public:
    struct Style {
        bool bold = true;
        bool anchorLowerLeft = true;
        engine::Color textColor{0, 1, 1, 1};
    };
    struct Label {
        std::string text;
        int fontSize = 0;
        float x = 0;
        float y = 0;  // from the top of the screen
        float width = 0;
        float height = 0;
        Style style;
    };
    using Painter = std::function<void(const Label&)>;

    // versionTitle: the configuration's version title, absent when there is no configuration.
    explicit FpsLogger(std::optional<std::string> versionTitle, Painter painter = {});

    // The frame's scaled step; steps of 0 or less change nothing.
    void Update(float deltaTime);
    // Builds the label for a screen of that size and hands it to the painter.
    void Draw(engine::Vector2 screenSize);

    float GetFpsTime() const { return mFpsTime; }

private:
    float mFpsTime = 0;
    std::optional<std::string> mVersionTitle;
    Painter mPainter;
    std::string mLogString;
    Style mGUIStyle;
};

}  // namespace GameCore::Utils
