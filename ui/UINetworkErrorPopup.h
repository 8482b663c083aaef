#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/UIBaseWindow.h"

// The popup of a network or download failure: a title, a description and one button, all from the text
// table, with an optional error number.
class UINetworkErrorPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UINetworkErrorPopup";
    static constexpr int32_t kNoErrorNumber = -1;

    SortingLayerType GetDefaultSortingLayer() const override { return SortingLayerType::Top; }

    // The three numbers are text ids; errNum -1 shows no number. callBack (none allowed) runs on confirm.
    static UINetworkErrorPopup* Open(int32_t title, int32_t descripition, int32_t buttonName,
                                     std::function<void()> callBack, int32_t errNum);

    // The button: closes the popup, then answers its callback.
    void OnClickConfirm();

    const std::string& GetTitle() const { return mTitle; }
    const std::string& GetDescription() const { return mDescription; }
    const std::string& GetButtonName() const { return mButtonName; }
    int32_t GetDescriptionTextId() const { return mDescriptionTextId; }
    int32_t GetErrorNumber() const { return mErrorNumber; }

private:
    std::string mTitle;
    std::string mDescription;
    std::string mButtonName;
    int32_t mDescriptionTextId = 0;
    int32_t mErrorNumber = kNoErrorNumber;
    std::function<void()> mCallBack;
};
