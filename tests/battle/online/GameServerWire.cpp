/*
 * Runs callbacks on the engine's frames through coroutines: one kind waits a single frame and
 * calls once, the other calls again after each frame wait, with no end condition.
 */
#include "tests/battle/online/GameServerWire.h"

#include <utility>

void GameServerWire::Deliver(std::function<void()> arrival) {
    StartCoroutine(DeliverNextFrame(std::move(arrival)));
}

void GameServerWire::ServeEachFrame(std::function<void()> serve) {
    StartCoroutine(ServeLoop(std::move(serve)));
}

engine::Routine GameServerWire::DeliverNextFrame(std::function<void()> arrival) {
    co_await engine::NextFrame{};
    arrival();
}

engine::Routine GameServerWire::ServeLoop(std::function<void()> serve) {
    while (true) {
        co_await engine::NextFrame{};
        serve();
    }
}
