#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "net/RSCallBackData.h"
#include "net/WebManager.h"

// The answer to a request a window sent: a refusal shows the error popup for its code; a success runs
// `then` on the window, unless the window is gone by the time the answer comes.
template <class Window>
std::function<void(const RSCallBackData&)> WindowReply(Window& window, void (Window::*then)()) {
    return [self = engine::Ref<Window>(&window), then](const RSCallBackData& reply) {
        if (!reply.success) {
            if (WebManager::IsInstance())
                WebManager::Instance()->ShowErrorPopup(reply.code);
            return;
        }
        if (self && then)
            (self.Get()->*then)();
    };
}
