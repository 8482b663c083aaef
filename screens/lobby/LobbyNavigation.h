#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "ui/ILobbyBackground.h"
#include "ui/IUIInfoData.h"

class UIBaseWindow;

// How the lobby screens hand over to one another: a background move before a window, a window opened by its
// class name only once its template exists, and the way back to the lobby.
class LobbyNavigation {
public:
    // Whether the class has a template row and its template is registered; a screen still to come has not.
    static bool CanOpen(std::string_view windowClass);
    // Opens the window modally with the default layer and order; null (with a warning) when it cannot.
    static UIBaseWindow* Open(std::string_view windowClass, std::unique_ptr<IUIInfoData> data = nullptr);
    // Moves the lobby background and runs `then` when it settled; at once while no background is shown.
    static void MoveBackgroundThen(Lobby_BG_MoveType type, std::function<void()> then);
    // The background back to its lobby position, then the lobby window.
    static void ReturnToLobby();
};
