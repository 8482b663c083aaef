/*
 * Numbers the scenes that key the scene map; None means no current scene.
 */
#pragma once

#include <cstdint>
#include <string_view>

enum class GameSceneType : int32_t {
    None = 0,
    StartScene = 1,
    LoginScene = 2,
    PatchScene = 3,
    LobbyScene = 4,
    StageScene = 5,
};

std::string_view ToString(GameSceneType type);
