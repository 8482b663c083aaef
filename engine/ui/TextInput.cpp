/*
 * Keeps the typed text as UTF-8 and redraws the label from it. Typing and Backspace both go
 * through SetValue, which stores the value, updates the label and then runs the change handlers,
 * so handlers find both up to date. Selection is not stored here but asked of UICamera each time.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CurrentScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {
namespace {

// UTF-8 continuation bytes have the top bits 10, so masking with 0xC0 leaves 0x80.
bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Counts the bytes that start a character: "é" is the two bytes C3 A9 and counts as 1.
std::size_t CountCharacters(std::string_view utf8) {
    std::size_t count = 0;
    for (const char byte : utf8) {
        count += IsContinuationByte(byte) ? 0 : 1;
    }
    return count;
}

// Drops the trailing continuation bytes, then the byte that leads them, so no partial character
// stays behind. An empty string is left as it is.
void RemoveLastCharacter(std::string& utf8) {
    while (!utf8.empty() && IsContinuationByte(utf8.back())) {
        utf8.pop_back();
    }
    if (!utf8.empty()) {
        utf8.pop_back();
    }
}

// Keys arrive as keys, not as text: a one-line field keeps no control characters.
std::string WithoutControls(std::string_view text) {
    std::string kept;
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        // Bytes from 0x80 up pass, which keeps multi-byte characters whole.
        if (code >= 0x20 && code != 0x7F) {
            kept.push_back(byte);
        }
    }
    return kept;
}

}  // namespace

void TextInput::SetValue(std::string value) {
    // An unchanged value runs no handlers, so a change handler may set the same value again
    // without looping.
    if (value == mValue) {
        return;
    }
    mValue = std::move(value);
    UpdateLabel();
    Run(mOnChange);
}

void TextInput::SetDefaultText(std::string text) {
    mDefaultText = std::move(text);
    UpdateLabel();
}

void TextInput::SetInputType(InputType type) {
    mInputType = type;
    UpdateLabel();
}

void TextInput::SetLabel(Label* label) {
    mLabel = Ref<Label>(label);
    UpdateLabel();
}

void TextInput::SetCaret(Widget* caret) {
    mCaret = Ref<Widget>(caret);
    ShowFocus();
}

void TextInput::SetFocusMark(GameObject* mark) {
    mFocusMark = Ref<GameObject>(mark);
    ShowFocus();
}

bool TextInput::IsSelected() const {
    return UICamera::GetSelectedObject() == &GetGameObject();
}

void TextInput::UpdateLabel() {
    Label* label = mLabel.Get();
    if (!label) {
        return;
    }
    // Tested before the input type, so a password field's placeholder is shown unmasked.
    if (mValue.empty() && !IsSelected()) {
        label->SetText(mDefaultText);
    } else if (mInputType == InputType::Password) {
        label->SetText(std::string(CountCharacters(mValue), '*'));
    } else {
        label->SetText(mValue);
    }
    // Comes after SetText because the caret's place depends on the printed size of the new text.
    ShowFocus();
}

void TextInput::ShowFocus() {
    const bool selected = IsSelected();
    if (GameObject* mark = mFocusMark.Get()) {
        mark->SetActive(selected);
    }
    Widget* caret = mCaret.Get();
    if (!caret) {
        return;
    }
    caret->GetGameObject().SetActive(selected);
    Label* label = mLabel.Get();
    if (!selected || !label) {
        return;
    }
    // The text is aligned in the label's rectangle by its pivot, so its right end is found from the printed
    // width alone.
    const Vector2 printed = label->GetPrintedSize();
    const Vector2 pivot = label->GetPivotOffset();
    const Vector3 at = label->GetTransform().GetLocalPosition();
    // With text 80 wide, the caret stands 80 right of the label's position at pivot x 0, 40 at 0.5
    // and 0 at 1. Vertically it goes to the middle of the printed text.
    caret->GetTransform().SetLocalPosition(
        {at.x + (1 - pivot.x) * printed.x, at.y + (0.5f - pivot.y) * printed.y, at.z});
}

void TextInput::Submit() {
    Run(mOnSubmit);
}

void TextInput::OnSelect(bool selected) {
    if (selected) {
        // Lets Update tell the selecting frame from later ones.
        mSelectedFrame = Time::FrameCount();
    }
    UpdateLabel();
}

void TextInput::OnInput(std::string_view text) {
    const std::string typed = WithoutControls(text);
    // Input made up only of control characters leaves the value alone.
    if (!typed.empty()) {
        SetValue(mValue + typed);
    }
}

void TextInput::Update() {
    // The keys of the frame that selected this input (a Tab from the one before) are not for it.
    if (!IsSelected() || mSelectedFrame == Time::FrameCount()) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !mValue.empty()) {
        // Edited in a copy, since SetValue compares with mValue and would see no change if that
        // were shortened directly.
        std::string shorter = mValue;
        RemoveLastCharacter(shorter);
        SetValue(std::move(shorter));
    }
    // Checked after Backspace, so with both keys in one frame the shortened value is submitted.
    if (Input::GetKeyDown(KeyCode::Return)) {
        Submit();
    }
    if (Input::GetKeyDown(KeyCode::Tab) && mSelectOnTab) {
        UICamera::SetSelectedObject(mSelectOnTab.Get());
    }
}

void TextInput::Run(const HandlerList& handlers) {
    const CurrentScope<TextInput> current(sCurrent, this);
    RunHandlers(handlers, &GetGameObject());
}

}  // namespace engine::ui
