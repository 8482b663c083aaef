#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/UIBaseWindow.h"

enum class DialogButtonOptionType : int32_t {
    None = 0,
    Edge = 1,
    ButtonOne = 2,
    ButtonTwo = 3,
    ButtonThree = 4,
    EdgeAndButtonOne = 5,
    EdgeAndButtonTwo = 6,
    EdgeAndButtonThree = 7,
};

enum class DialogButtonClickType : int32_t { Confirm = 0, Cancel = 1, CustomButton = 2 };

// The common dialog: a text with a set of buttons; whichever button closes it answers the callback.
class UIWindowDialogCommon : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDialogCommon";
    using ClickCallback = std::function<void(DialogButtonClickType)>;

    SortingLayerType GetDefaultSortingLayer() const override { return SortingLayerType::Middle; }

    // Opens modelessly, so dialogs can stack; -1 takes the default layer and order.
    static UIWindowDialogCommon* Open(DialogButtonOptionType buttonOption, std::string description,
                                      ClickCallback callback, int layerType = -1, int orderType = -1);

    // Closes the dialog and answers its callback with the button.
    void OnClickButton(DialogButtonClickType clickType);

    DialogButtonOptionType GetButtonOption() const { return mButtonOption; }
    const std::string& GetDescription() const { return mDescription; }

private:
    DialogButtonOptionType mButtonOption = DialogButtonOptionType::None;
    std::string mDescription;
    ClickCallback mCallback;
};
