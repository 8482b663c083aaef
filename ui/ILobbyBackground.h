#pragma once

#include <cstdint>
#include <functional>

// The moves of the lobby's animated background.
enum class Lobby_BG_MoveType : int32_t { DEFAULT = 0, DECK = 1, CARDPACK = 2, MATCHING = 3 };

// What the shell asks of the lobby's background view. The lobby screens implement it on the behaviour of the
// background template ("Stage/VK_Lobby_BG"); the shell finds it there with GetComponent, so it never depends
// on the screens.
class ILobbyBackground {
public:
    virtual ~ILobbyBackground() = default;

    // Plays the move; onFinishCall (none allowed) runs when the move has settled, at once when it was
    // already the current one.
    virtual void SetAnimation(Lobby_BG_MoveType eType, std::function<void()> onFinishCall) = 0;
    // Shows the model of that card; nothing when the card has no row.
    virtual void DrawPlayer(int64_t nPlayerCardIndex) = 0;
    // The card whose model is shown; 0 when none is.
    virtual int64_t GetDrawPlayer() const = 0;
};
