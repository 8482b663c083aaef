#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/NetworkPresenter.h"

// The server result codes that open a dialog of their own wherever the reply goes.
class ResponseErrorPopup {
public:
    enum class AfterButton { Nothing, ClearWebQueue, OpenStore };

    struct Entry {
        int32_t code = 0;
        int32_t textId = 0;
        NetworkDialogButtons buttons = NetworkDialogButtons::EdgeAndButtonOne;
        bool stayOpen = false;
        AfterButton afterButton = AfterButton::Nothing;
    };

    // None for a code that shows nothing here.
    static std::optional<Entry> Find(int32_t code);
    // "{text}[{code}]".
    static std::string Describe(int32_t code, int32_t textId);
};
