#pragma once

#include <functional>

namespace engine {

// The size in pixels of the screen the game renders to. The host sets it when its window changes; a
// headless run keeps the default portrait phone size.
class Screen {
public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    using SizeListener = std::function<void(int width, int height)>;

    static int Width();
    static int Height();
    // A size that is not positive on both axes is refused with an error line; the old size stays.
    static void SetSize(int width, int height);

    // Told the new size after each change, in the order they were added. The id removes the listener.
    static int AddSizeListener(SizeListener listener);
    static void RemoveSizeListener(int id);
};

}  // namespace engine
