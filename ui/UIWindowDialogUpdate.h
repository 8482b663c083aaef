/*
 * Declares the download question and the record that feeds it. The record goes in through SetInfo,
 * which writes the labels and keeps only the callback for later. Confirm, close and the back key
 * then all end in Answer, differing only in the value they pass.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "ui/IUIInfoData.h"
#include "ui/UIBaseDialogWindow.h"

struct UIWindowDialogUpdateData : IUIInfoData {
    DialogButtonOptionType mButtonOption = DialogButtonOptionType::None;
    // A text table id, not the text itself; SetInfo looks it up when the window is filled.
    int32_t mDescriptionTarget = 0;
    float mMbSize = 0;
    std::string mVersion;
    // May be left empty, in which case an answer just closes the window.
    std::function<void(DialogButtonClickType)> mCallBack;
};

// The patch scene's download question: the download size and the content version. Every answer closes it.
class UIWindowDialogUpdate : public UIBaseDialogWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDialogUpdate";
    static constexpr const char* kTemplatePath = "UI/UIWindowDialogUpdate";
    // The table text used as the format pattern into which SetInfo puts the formatted size.
    static constexpr int32_t kSizeText = 100000092;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void OnConfirmClick() override { Answer(DialogButtonClickType::Confirm); }
    void OnClose() override { Answer(DialogButtonClickType::Cancel); }
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    void SetLabels(engine::ui::Label* descriptionTarget, engine::ui::Label* description,
                   engine::ui::Label* version);
    // Reads back what the label shows, not the record, so it is empty without a label.
    std::string GetDescription() const { return mDescription ? mDescription->GetText() : std::string{}; }
    std::string GetVersion() const { return mVersion ? mVersion->GetText() : std::string{}; }

    // The size in megabytes, at most two decimals and no trailing zeros.
    static std::string FormatMegabytes(float megabytes);

private:
    void Answer(DialogButtonClickType answer);

    // Each label is optional: SetInfo skips the ones that are not set.
    engine::Ref<engine::ui::Label> mDescriptionTarget;
    engine::Ref<engine::ui::Label> mDescription;
    engine::Ref<engine::ui::Label> mVersion;
    std::function<void(DialogButtonClickType)> mCallBack;
};
