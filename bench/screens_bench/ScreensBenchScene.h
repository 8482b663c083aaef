#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

// A headless engine with the sample tables, the window manager, a UI camera and the templates the given
// function registers; the window manager, player state and tables are dropped with it.
class ScreensBenchScene {
public:
    // Rewrites a bundle table's text as it is read (rows added for a bench): the path and the sample's text.
    using TableRewrite = std::string (*)(std::string_view path, std::string text);

    explicit ScreensBenchScene(void (*registerScreens)(), TableRewrite rewrite = nullptr);
    ~ScreensBenchScene();
    ScreensBenchScene(const ScreensBenchScene&) = delete;
    ScreensBenchScene& operator=(const ScreensBenchScene&) = delete;

    engine::Engine& Engine() { return *mEngine; }

private:
    std::unique_ptr<engine::Engine> mEngine;
};
