/*
 * Maps each scene type to a fixed name, used in the scene-change log and the quit report.
 */
#include "shell/GameSceneType.h"

std::string_view ToString(GameSceneType type) {
    switch (type) {
        case GameSceneType::None:
            return "None";
        case GameSceneType::StartScene:
            return "StartScene";
        case GameSceneType::LoginScene:
            return "LoginScene";
        case GameSceneType::PatchScene:
            return "PatchScene";
        case GameSceneType::LobbyScene:
            return "LobbyScene";
        case GameSceneType::StageScene:
            return "StageScene";
    }
    // Reached only by a value outside the enumerators.
    return "None";
}
