#include "foundation/FpsLogger.h"

#include <limits>

#include "foundation/Text.h"

namespace GameCore::Utils {

FpsLogger::FpsLogger(std::optional<std::string> versionTitle, Painter painter)
    : mVersionTitle(std::move(versionTitle)), mPainter(std::move(painter)) {}

void FpsLogger::Update(float deltaTime) {
    if (deltaTime > 0) {
        mFpsTime += (deltaTime - mFpsTime) * 0.1f;
    }
}

void FpsLogger::Draw(engine::Vector2 screenSize) {
    // Before the first step the rate is infinite, and the number formatting says so.
    const float rate = mFpsTime > 0 ? 1.0f / mFpsTime : std::numeric_limits<float>::infinity();
    mLogString += Text::Format("{0:0} fps \r\n", rate);
    if (mVersionTitle) {
        mLogString += *mVersionTitle;
    }
    if (mPainter) {
        Label label;
        label.text = mLogString;
        label.fontSize = static_cast<int>(screenSize.y * 0.016f);
        label.x = 5;
        label.y = screenSize.y - screenSize.y * 0.025f;
        label.width = screenSize.x;
        label.height = screenSize.y * 0.02f;
        label.style = mGUIStyle;
        mPainter(label);
    }
    mLogString.clear();
}

}  // namespace GameCore::Utils
