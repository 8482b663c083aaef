#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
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

// The base of the dialogs with standard buttons: an edge close button, a background button and up to
// three buttons with labels. Button 0 confirms; the others close.
class UIBaseDialogWindow : public UIBaseWindow {
public:
    static constexpr int kButtonCount = 3;
    static constexpr int32_t kConfirmText = 100000062;
    static constexpr int32_t kCancelText = 100000027;
    static constexpr int32_t kBackgroundSound = 110000001;

    void Start() override;

    virtual void OnConfirmClick() { Close(); }
    virtual void OnCloseAndPlaySound();
    virtual void OnClose() { Close(); }

    void ButtonOption(DialogButtonOptionType option);
    void SetButtonText(int index, std::string text);
    void ButtonClickEvent(int index, std::function<void()> callback);
    void ButtonSetActiveSelf(int index, bool active);

    // Template parts; each may be missing.
    void SetEdgeButton(engine::ui::Button* button) { mEdagButton = button; }
    void SetBackgroundButton(engine::ui::Button* button) { mBGButton = button; }
    void SetButton(int index, engine::ui::Button* button, engine::ui::Label* label);
    // The row laying out the shown buttons, whose children they are.
    void SetButtonRow(engine::ui::Grid* row) { mButtonRow = row; }
    engine::ui::Button* GetButton(int index) const;
    engine::ui::Button* GetEdgeButton() const { return mEdagButton.Get(); }
    engine::ui::Button* GetBackgroundButton() const { return mBGButton.Get(); }
    engine::ui::Label* GetButtonLabel(int index) const;

private:
    static bool IsIndex(int index) { return index >= 0 && index < kButtonCount; }
    static void SetClick(engine::ui::Button* button, std::function<void()> click);

    engine::Ref<engine::ui::Button> mEdagButton;
    engine::Ref<engine::ui::Button> mBGButton;
    std::array<engine::Ref<engine::ui::Button>, kButtonCount> mButtons;
    std::array<engine::Ref<engine::ui::Label>, kButtonCount> mButtonTexts;
    engine::Ref<engine::ui::Grid> mButtonRow;
};
