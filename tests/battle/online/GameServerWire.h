#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The link between the game-server stand-in and its client: what crosses it takes a frame, and the server
// looks at what its client sent once per frame.
class GameServerWire final : public engine::Behaviour {
public:
    void Deliver(std::function<void()> arrival);
    void ServeEachFrame(std::function<void()> serve);

private:
    engine::Routine DeliverNextFrame(std::function<void()> arrival);
    engine::Routine ServeLoop(std::function<void()> serve);
};
