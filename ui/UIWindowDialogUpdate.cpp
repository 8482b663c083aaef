/*
 * Fills the download question from its record and turns each way out of the window into one
 * answer, which runs the callback and then closes.
 */
#include "ui/UIWindowDialogUpdate.h"

#include <optional>

#include "foundation/NumberFormatter.h"
#include "foundation/Text.h"
#include "tables/GameTableManager.h"

void UIWindowDialogUpdate::SetLabels(engine::ui::Label* descriptionTarget, engine::ui::Label* description,
                                     engine::ui::Label* version) {
    mDescriptionTarget = descriptionTarget;
    mDescription = description;
    mVersion = version;
}

std::string UIWindowDialogUpdate::FormatMegabytes(float megabytes) {
    // At most two decimals are kept: 12.50 becomes 12.5 and 3.00 becomes 3. If the formatter
    // yields no value, the text is 0.
    return GameCore::Utils::NumberFormatter::Format(megabytes, "0.##").value_or("0");
}

void UIWindowDialogUpdate::SetInfo(std::unique_ptr<IUIInfoData> record) {
    const auto* given = dynamic_cast<const UIWindowDialogUpdateData*>(record.get());
    // The base takes the record over below, so its fields are copied first. Null or another record
    // type leaves this empty, and the window closes after the base call.
    const std::optional<UIWindowDialogUpdateData> data =
        given ? std::optional<UIWindowDialogUpdateData>(*given) : std::nullopt;
    UIBaseDialogWindow::SetInfo(std::move(record));
    if (!data) {
        Close();
        return;
    }
    mCallBack = data->mCallBack;
    ButtonOption(data->mButtonOption);
    if (engine::ui::Label* target = mDescriptionTarget.Get())
        target->SetText(GameTableManager::GetText(data->mDescriptionTarget));
    if (engine::ui::Label* version = mVersion.Get())
        version->SetText(data->mVersion);
    if (engine::ui::Label* description = mDescription.Get())
        description->SetText(GameCore::Utils::Text::Format(GameTableManager::GetText(kSizeText),
                                                           FormatMegabytes(data->mMbSize)));
}

void UIWindowDialogUpdate::Answer(DialogButtonClickType answer) {
    // Calling an empty std::function throws, hence the test; the window is closed with or without
    // a callback.
    if (mCallBack)
        mCallBack(answer);
    Close();
}

bool UIWindowDialogUpdate::OnKeyEscapeExcute() {
    Answer(DialogButtonClickType::Cancel);
    return true;
}
