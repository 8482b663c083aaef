#include "ui/UIBaseDialogWindow.h"

#include "engine/core/GameObject.h"
#include "tables/GameTableManager.h"
#include "ui/UIHost.h"

void UIBaseDialogWindow::Start() {
    SetClick(mEdagButton.Get(), [this] { OnClose(); });
    SetClick(mBGButton.Get(), [this] { OnCloseAndPlaySound(); });
    SetClick(GetButton(0), [this] { OnConfirmClick(); });
    SetClick(GetButton(1), [this] { OnClose(); });
    SetClick(GetButton(2), [this] { OnClose(); });
    UIBaseWindow::Start();
}

void UIBaseDialogWindow::SetClick(engine::ui::Button* button, std::function<void()> click) {
    if (!button)
        return;
    button->GetOnClick().clear();
    button->GetOnClick().push_back(std::move(click));
}

void UIBaseDialogWindow::OnCloseAndPlaySound() {
    UIHost::Get().PlaySound(kBackgroundSound);
    OnClose();
}

void UIBaseDialogWindow::SetButton(int index, engine::ui::Button* button, engine::ui::Label* label) {
    if (!IsIndex(index))
        return;
    mButtons[static_cast<std::size_t>(index)] = button;
    mButtonTexts[static_cast<std::size_t>(index)] = label;
}

engine::ui::Button* UIBaseDialogWindow::GetButton(int index) const {
    return IsIndex(index) ? mButtons[static_cast<std::size_t>(index)].Get() : nullptr;
}

engine::ui::Label* UIBaseDialogWindow::GetButtonLabel(int index) const {
    return IsIndex(index) ? mButtonTexts[static_cast<std::size_t>(index)].Get() : nullptr;
}

void UIBaseDialogWindow::SetButtonText(int index, std::string text) {
    if (engine::ui::Label* label = GetButtonLabel(index))
        label->SetText(std::move(text));
}

void UIBaseDialogWindow::ButtonClickEvent(int index, std::function<void()> callback) {
    SetClick(GetButton(index), std::move(callback));
}

void UIBaseDialogWindow::ButtonSetActiveSelf(int index, bool active) {
    if (engine::ui::Button* button = GetButton(index))
        button->GetGameObject().SetActive(active);
    // The shown buttons stay centred as a row.
    if (engine::ui::Grid* row = mButtonRow.Get())
        row->Reposition();
}

void UIBaseDialogWindow::ButtonOption(DialogButtonOptionType option) {
    if (engine::ui::Button* edge = mEdagButton.Get())
        edge->GetGameObject().SetActive(false);
    for (int index = 0; index < kButtonCount; ++index)
        ButtonSetActiveSelf(index, false);
    SetButtonText(0, GameTableManager::GetText(kConfirmText));
    SetButtonText(1, GameTableManager::GetText(kCancelText));

    bool edge = false;
    int shown = 0;
    switch (option) {
        case DialogButtonOptionType::None:
            break;
        case DialogButtonOptionType::Edge:
            edge = true;
            break;
        case DialogButtonOptionType::ButtonOne:
        case DialogButtonOptionType::ButtonTwo:
        case DialogButtonOptionType::ButtonThree:
            shown = static_cast<int>(option) - static_cast<int>(DialogButtonOptionType::ButtonOne) + 1;
            break;
        case DialogButtonOptionType::EdgeAndButtonOne:
        case DialogButtonOptionType::EdgeAndButtonTwo:
        case DialogButtonOptionType::EdgeAndButtonThree:
            edge = true;
            shown = static_cast<int>(option) - static_cast<int>(DialogButtonOptionType::EdgeAndButtonOne) + 1;
            break;
    }
    if (engine::ui::Button* edgeButton = mEdagButton.Get())
        edgeButton->GetGameObject().SetActive(edge);
    for (int index = 0; index < shown; ++index)
        ButtonSetActiveSelf(index, true);
}
