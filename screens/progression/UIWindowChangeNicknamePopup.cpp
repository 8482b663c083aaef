/*
 * Takes a new nickname from input to server request. OnChangeNickname filters the text on each
 * change and falls back to the last accepted one, while DrawChangeButton follows whether any text
 * is left. OnClickChangeName checks the name through RefusalOf, asks for confirmation and closes
 * this window; the dialog's answer then sends the request, and its reply shows a toast or an
 * error.
 */
#include "screens/progression/UIWindowChangeNicknamePopup.h"

#include <string_view>
#include <utility>

#include "foundation/Text.h"
#include "net/UserPacketBodies.h"
#include "net/WebManager.h"
#include "services/SoundManager.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UILayerTypes.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace {

// Strips whitespace at both ends and keeps it inside: "  Ann b " has its first letter at 2 and its
// last at 6, so 5 characters, "Ann b", remain. Text of nothing but whitespace gives an empty
// string.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

void Toast(std::string text) {
    UIWindowToast::Open(std::move(text), UIWindowChangeNicknamePopup::kToastSeconds);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void UIWindowChangeNicknamePopup::SetInfo(std::unique_ptr<IUIInfoData> data) {
    DrawUI();
    UIBaseWindow::SetInfo(std::move(data));
}

// Puts the popup back to its starting state. The current name is kept for the same-name checks,
// and clearing mPreUerName means a refused first entry falls back to an empty input.
void UIWindowChangeNicknamePopup::DrawUI() {
    mNickname = UserManager::Instance().GetUserName();
    mPreUerName.clear();
    if (mInput) {
        mInput->SetValue({});
        mInput->SetDefaultText(GameTableManager::GetText(kPlaceholderText));
    }
    SetShown(InputBG_fixed, false);
    SetShown(mChangeOnBtn, false);
    SetShown(mChangeOffBtn, true);
}

// Compares printed widths rather than character counts, so the limit is the width of whatever text
// mSizeCheckLabel holds.
bool UIWindowChangeNicknamePopup::IsWiderThanAllowed() const {
    // An empty input shows its placeholder, which is no name to measure.
    if (!mInputLabel || !mSizeCheckLabel || !mInput || mInput->GetValue().empty())
        return false;
    return mInputLabel->GetPrintedSize().x > mSizeCheckLabel->GetPrintedSize().x;
}

void UIWindowChangeNicknamePopup::OnChangeNickname() {
    if (!mInput)
        return;
    // Trimmed before the checks, and the trimmed form is what gets written back and remembered.
    const std::string text = Trimmed(mInput->GetValue());
    if (GameTableManager::CheckingEmoji(text) || GameTableManager::CheckingSpecialText(text) ||
        IsWiderThanAllowed()) {
        // Putting the last accepted name back runs this handler again, which accepts it.
        mInput->SetValue(mPreUerName);
    } else {
        mInput->SetValue(text);
        mPreUerName = text;
        // Shown only while the accepted text differs from the current nickname.
        SetShown(InputBG_fixed, text != mNickname);
    }
    DrawChangeButton();
}

void UIWindowChangeNicknamePopup::DrawChangeButton() {
    const bool hasName = mInput && !mInput->GetValue().empty();
    SetShown(mChangeOnBtn, hasName);
    SetShown(mChangeOffBtn, !hasName);
}

void UIWindowChangeNicknamePopup::OnKeySubmitNickname() {
    OnClickChangeName();
    SoundManager::Instance()->PlaySound(kSubmitSound, false);
}

// Returns the message to show, or an empty string when the name may be used. The first match wins,
// so a name holding a filtered word is refused with that word in brackets, even if it also
// contains an emoji.
std::string UIWindowChangeNicknamePopup::RefusalOf(const std::string& name) const {
    std::string word;
    if (GameTableManager::Instance().ContainsFilter(name, word))
        return GameTableManager::GetText(kForbiddenText) + "(" + word + ")";
    if (GameTableManager::CheckingEmoji(name))
        return GameTableManager::GetText(kForbiddenText);
    if (name.empty())
        return GameTableManager::GetText(kEmptyNameText);
    // An exact comparison: changing only the case of a letter counts as a new name.
    if (name == mNickname)
        return GameTableManager::GetText(kSameNameText);
    return {};
}

void UIWindowChangeNicknamePopup::OnClickChangeName() {
    const std::string name = mInput ? mInput->GetValue() : std::string();
    if (std::string refusal = RefusalOf(name); !refusal.empty()) {
        Toast(std::move(refusal));
        return;
    }
    if (!UserManager::Instance().IsNickNameChangeFree())
        return;
    // The dialog outlives this window, which closes right below. The handler therefore holds its
    // own copies of the name and the callback and doesn't capture this.
    UIWindowDialogCommon::Open(
        DialogButtonOptionType::EdgeAndButtonTwo,
        GameCore::Utils::Text::Format(GameTableManager::GetText(kConfirmText), name),
        [name, callback = mNickNameChangeCallBack](DialogButtonClickType answer) {
            if (answer != DialogButtonClickType::Confirm || !WebManager::IsInstance())
                return;
            WebManager::Instance()->RequestUserNameChange(name, [callback](const RSCallBackData& reply) {
                if (!reply.success) {
                    WebManager::Instance()->ShowErrorPopup(reply.code);
                    return;
                }
                // The toast and the callback need both a successful reply and a body of the
                // expected type.
                if (!reply.GetBody<RSUserNameChangePacketBody>())
                    return;
                Toast(GameTableManager::GetText(kChangedText));
                if (callback)
                    callback();
            });
        },
        static_cast<int>(SortingLayerType::Top), static_cast<int>(LayerInOrderType::Front));
    Close();
}

bool UIWindowChangeNicknamePopup::OnKeyEscapeExcute() {
    Close();
    return true;
}
