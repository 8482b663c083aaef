#include "engine/core/Screen.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
};

ScreenSize& Current() {
    static ScreenSize size;
    return size;
}

}  // namespace

int Screen::Width() {
    return Current().width;
}

int Screen::Height() {
    return Current().height;
}

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Screen::SetSize refused " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    Current() = {width, height};
}

}  // namespace engine
