#pragma once

#include <memory>

namespace engine {
class Engine;
}

// A headless engine with the sample tables, the window manager, a UI camera and the templates the given
// function registers; the window manager, player state and tables are dropped with it.
class ScreensBenchScene {
public:
    explicit ScreensBenchScene(void (*registerScreens)());
    ~ScreensBenchScene();
    ScreensBenchScene(const ScreensBenchScene&) = delete;
    ScreensBenchScene& operator=(const ScreensBenchScene&) = delete;

    engine::Engine& Engine() { return *mEngine; }

private:
    std::unique_ptr<engine::Engine> mEngine;
};
