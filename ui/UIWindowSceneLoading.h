#pragma once

#include "ui/UIBaseWindow.h"

// The battle's loading window; the battle driver closes it once the battle is ready to show.
class UIWindowSceneLoading : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowSceneLoading";
    static constexpr const char* kTemplatePath = "UI/UIWindowSceneLoading";

    // Opens the window modally with no data.
    static void Show();
    // The pooled window, shown or not; null before the first Show.
    static UIWindowSceneLoading* Find();
};
