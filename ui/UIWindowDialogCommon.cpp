/*
 * Builds a record from the caller's texts and callback, has UIManager open the dialog modelessly,
 * and fills labels and buttons from that record in SetInfo. The static openers differ in how they
 * supply the texts, and they all reach UIManager through OpenData. Confirm, close and the back key
 * meet in Answer, which runs the callback and then closes the dialog unless the matching flag from
 * SetDontClose holds it open. SetLabels has to come before SetInfo, because text for a label that
 * is not set is skipped, not kept for later.
 */
#include "ui/UIWindowDialogCommon.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "tables/GameTableManager.h"
#include "ui/UIManager.h"

namespace {

// A label that is not set reads as an empty string, so the getters below need no check of their
// own.
std::string LabelText(const engine::Ref<engine::ui::Label>& label) {
    return label ? label->GetText() : std::string{};
}

}  // namespace

UIWindowDialogCommon* UIWindowDialogCommon::OpenData(std::unique_ptr<UIWindowDialogCommonData> data,
                                                     int layerType, int orderType) {
    // The layer comes in as a plain int, so it is compared with the enum's number. The result
    // travels in the record and SetInfo copies it to the window, so a reused window gets the flag
    // anew on each open.
    data->mCloseDestory = layerType == static_cast<int>(SortingLayerType::Top);
    return UIManager::Instance().OpenModelessWindow<UIWindowDialogCommon>(std::move(data), layerType,
                                                                          orderType);
}

UIWindowDialogCommon* UIWindowDialogCommon::Open(DialogButtonOptionType option, std::string description,
                                                 ClickCallback callback, int layerType, int orderType) {
    // Six arguments select the overload with a sub-description; the braces make that string empty,
    // and SetInfo then hides its label.
    return Open(option, std::move(description), {}, std::move(callback), layerType, orderType);
}

UIWindowDialogCommon* UIWindowDialogCommon::Open(DialogButtonOptionType option, int32_t descriptionId,
                                                 ClickCallback callback, int layerType, int orderType) {
    // The id is turned into text here, so the record holds finished strings and SetInfo treats
    // both kinds of caller alike.
    return Open(option, GameTableManager::GetText(descriptionId), std::move(callback), layerType, orderType);
}

UIWindowDialogCommon* UIWindowDialogCommon::Open(DialogButtonOptionType option, std::string description,
                                                 std::string subDescription, ClickCallback callback,
                                                 int layerType, int orderType) {
    // The title string stays empty on this path, which makes SetInfo show the default title.
    auto data = std::make_unique<UIWindowDialogCommonData>();
    data->mButtonOption = option;
    data->mDescriptionString = std::move(description);
    data->mSubDescriptionString = std::move(subDescription);
    data->mCallBack = std::move(callback);
    return OpenData(std::move(data), layerType, orderType);
}

UIWindowDialogCommon* UIWindowDialogCommon::OpenCustomTitle(DialogButtonOptionType option, int32_t titleId,
                                                            int32_t descriptionId, int32_t subDescriptionId,
                                                            ClickCallback callback, int layerType,
                                                            int orderType) {
    auto data = std::make_unique<UIWindowDialogCommonData>();
    data->mButtonOption = option;
    data->mTitleString = GameTableManager::GetText(titleId);
    data->mDescriptionString = GameTableManager::GetText(descriptionId);
    // An id of 0 or below means no sub-description: the string stays empty and no table lookup is
    // made for it.
    if (subDescriptionId > 0)
        data->mSubDescriptionString = GameTableManager::GetText(subDescriptionId);
    data->mCallBack = std::move(callback);
    return OpenData(std::move(data), layerType, orderType);
}

UIWindowDialogCommon* UIWindowDialogCommon::SystemMessageOpen(DialogButtonOptionType option,
                                                              int32_t descriptionId, ClickCallback callback) {
    return SystemMessageOpen(option, GameTableManager::GetText(descriptionId), std::move(callback));
}

UIWindowDialogCommon* UIWindowDialogCommon::SystemMessageOpen(DialogButtonOptionType option,
                                                              std::string description,
                                                              ClickCallback callback) {
    return Open(option, std::move(description), std::move(callback), static_cast<int>(SortingLayerType::Top),
                static_cast<int>(LayerInOrderType::Front));
}

void UIWindowDialogCommon::SetLabels(engine::ui::Label* title, engine::ui::Label* description,
                                     engine::ui::Label* subDescription) {
    mTitle = title;
    mDescription = description;
    mSubDescription = subDescription;
}

// Accepts a UIWindowDialogCommonData or a type derived from it, such as the pay dialog's record.
// Null or any other record still reaches the base, and then the dialog closes without touching its
// labels or callback.
void UIWindowDialogCommon::SetInfo(std::unique_ptr<IUIInfoData> record) {
    // A copy: listeners of the base's tutorial event may give the window another record meanwhile.
    const auto* given = dynamic_cast<const UIWindowDialogCommonData*>(record.get());
    const std::optional<UIWindowDialogCommonData> data =
        given ? std::optional<UIWindowDialogCommonData>(*given) : std::nullopt;
    // Ownership moves to the base here, so the pointer taken from the record may dangle
    // afterwards; from this line on only the copy is read.
    UIBaseDialogWindow::SetInfo(std::move(record));
    if (!data) {
        Close();
        return;
    }
    mCallBack = data->mCallBack;
    mCloseDestory = data->mCloseDestory;
    if (engine::ui::Label* description = mDescription.Get())
        description->SetText(data->mDescriptionString);
    if (engine::ui::Label* subDescription = mSubDescription.Get()) {
        subDescription->SetText(data->mSubDescriptionString);
        // Set in both directions, because an earlier open of the same window may have left the
        // label hidden.
        subDescription->GetGameObject().SetActive(!data->mSubDescriptionString.empty());
    }
    if (engine::ui::Label* title = mTitle.Get())
        title->SetText(data->mTitleString.empty() ? GameTableManager::GetText(kDefaultTitleText)
                                                  : data->mTitleString);
    // SetDontClose has to be called after this has run; flags set earlier are lost here.
    mDontCloseConfirm = false;
    mDontCloseCancel = false;
    mButtonOption = data->mButtonOption;
    ButtonOption(mButtonOption);
}

void UIWindowDialogCommon::Answer(DialogButtonClickType answer, bool dontClose) {
    // The callback may close or reopen this dialog: keep what it needs before calling it.
    const engine::Ref<UIWindowDialogCommon> self(this);
    // The condition declares a local copy, which keeps the function object alive while it runs
    // even if the callback reopens this dialog and SetInfo assigns a new one. An empty callback is
    // skipped.
    if (ClickCallback callback = mCallBack)
        callback(answer);
    // The flag was passed by value before the callback ran, so a SetDontClose made inside the
    // callback counts only from the next answer. The reference is empty if the callback destroyed
    // the dialog, and then no member may be touched.
    if (dontClose || !self)
        return;
    // Dropping the callback releases what it captured and keeps a later answer on the closed
    // window from running it again.
    mCallBack = nullptr;
    Close();
}

void UIWindowDialogCommon::OnConfirmClick() {
    Answer(DialogButtonClickType::Confirm, mDontCloseConfirm);
}

void UIWindowDialogCommon::OnClose() {
    Answer(DialogButtonClickType::Cancel, mDontCloseCancel);
}

// The back key counts as Cancel and respects its don't-close flag; the result is true even when
// the dialog stays open.
bool UIWindowDialogCommon::OnKeyEscapeExcute() {
    OnClose();
    return true;
}

void UIWindowDialogCommon::SetDontClose(bool confirm, bool cancel) {
    mDontCloseConfirm = confirm;
    mDontCloseCancel = cancel;
}

// Recognised by the text on the label, not by a flag, so any dialog showing that table text
// matches, whoever opened it.
bool UIWindowDialogCommon::IsResendPopup() const {
    return LabelText(mDescription) == GameTableManager::GetText(kResendText);
}

std::string UIWindowDialogCommon::GetTitle() const {
    return LabelText(mTitle);
}

std::string UIWindowDialogCommon::GetDescription() const {
    return LabelText(mDescription);
}

std::string UIWindowDialogCommon::GetSubDescription() const {
    return LabelText(mSubDescription);
}

bool UIWindowDialogCommon::IsSubDescriptionShown() const {
    return mSubDescription && mSubDescription->GetGameObject().IsActiveSelf();
}
