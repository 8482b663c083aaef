#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "ui/UIBaseWindow.h"

// The popup of a network or download failure: a title, a description and one button, all from the text
// table, with an optional error number. It takes the back key but never counts as the top window.
class UINetworkErrorPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UINetworkErrorPopup";
    static constexpr const char* kTemplatePath = "UI/UINetworkErrorPopup";
    static constexpr int32_t kNoErrorNumber = -1;

    // Without an error number, and only while no network error popup shows; null otherwise.
    static UINetworkErrorPopup* OpenModal(int32_t title, int32_t descripition, int32_t buttonName,
                                          std::function<void()> callBack);
    // The three numbers are text ids; errNum -1 shows no number. callBack (none allowed) runs at the close.
    static UINetworkErrorPopup* Open(int32_t title, int32_t descripition, int32_t buttonName,
                                     std::function<void()> callBack, int32_t errNum);

    void SetData(int32_t title, int32_t descripition, int32_t buttonName, std::function<void()> callBack,
                 int32_t errNum);
    // The button.
    void OnConfirm() { Close(); }
    bool OnKeyEscapeExcute() override;

    void SetLabels(engine::ui::Label* title, engine::ui::Label* description, engine::ui::Label* buttonName);
    const std::string& GetTitle() const { return mTitleText; }
    const std::string& GetDescription() const { return mDescriptionText; }
    const std::string& GetButtonName() const { return mButtonNameText; }
    int32_t GetDescriptionTextId() const { return mDescriptionTextId; }
    int32_t GetErrorNumber() const { return mErrorNumber; }

private:
    engine::Ref<engine::ui::Label> mTitle;
    engine::Ref<engine::ui::Label> mDescription;
    engine::Ref<engine::ui::Label> mButtonName;
    std::string mTitleText;
    std::string mDescriptionText;
    std::string mButtonNameText;
    int32_t mDescriptionTextId = 0;
    int32_t mErrorNumber = kNoErrorNumber;
};
