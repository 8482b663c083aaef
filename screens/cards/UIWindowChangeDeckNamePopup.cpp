/*
 * Edits a deck's name and sends it to the server. OpenFor() opens the popup with a deck key, and
 * SetInfo() loads that deck's current name as the value to compare against. While the player
 * types, OnChangeDeckName() trims the text and falls back to the last accepted one; OnConfirm()
 * then runs its own checks and sends the request. The local deck record changes when the reply
 * arrives, before the caller's callback runs and the popup closes.
 */
#include "screens/cards/UIWindowChangeDeckNamePopup.h"

#include <string_view>

#include "net/CardPacketBodies.h"
#include "net/WebManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/GameTableManager.h"
#include "ui/UIHost.h"
#include "ui/UIManager.h"
#include "ui/UIWindowToastBase.h"

namespace {

constexpr float kToastSeconds = 1;
constexpr std::string_view kSpaces = " \t\r\n";

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos)
        return {};
    // The length includes both ends: for two spaces, "My Deck" and one space, first is 2 and last
    // is 8, which gives 7 characters.
    const auto last = text.find_last_not_of(kSpaces);
    return std::string(text.substr(first, last - first + 1));
}

void Toast(const std::string& message) {
    UIWindowToast::Open(message, kToastSeconds);
}

}  // namespace

UIWindowChangeDeckNamePopup* UIWindowChangeDeckNamePopup::OpenFor(int32_t deckKey,
                                                                  std::function<void()> onRenamed) {
    auto data = std::make_unique<UIUserCardDeckPopupData>();
    data->mDeckKey = deckKey;
    auto* popup = UIManager::Instance().OpenModalWindow<UIWindowChangeDeckNamePopup>(std::move(data));
    // Stored after the open, because SetInfo() clears the callback and would wipe one set earlier.
    if (popup)
        popup->mDeckNameChangeCallBack = std::move(onRenamed);
    return popup;
}

void UIWindowChangeDeckNamePopup::SetInfo(std::unique_ptr<IUIInfoData> record) {
    const auto* data = dynamic_cast<const UIUserCardDeckPopupData*>(record.get());
    mDeckKey = data ? data->mDeckKey : 0;
    const auto deck = UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(mDeckKey);
    mDeckName = deck ? deck->mDeckName : std::string{};
    // The pooled popup would otherwise revert an emoji to the text typed for another deck.
    mPreUerName = mDeckName;
    // A reused popup must not call back the opener of an earlier rename.
    mDeckNameChangeCallBack = nullptr;
    if (engine::ui::TextInput* input = mInput.Get())
        input->SetDefaultText(GameTableManager::GetText(kPlaceholderText));
    SetInputValue(mDeckName);
    if (engine::GameObject* marker = InputBG_fixed.Get())
        marker->SetActive(false);
    UIBaseWindow::SetInfo(std::move(record));
}

bool UIWindowChangeDeckNamePopup::OnKeyEscapeExcute() {
    Close();
    return true;
}

std::string UIWindowChangeDeckNamePopup::InputValue() const {
    const engine::ui::TextInput* input = mInput.Get();
    return input ? input->GetValue() : std::string{};
}

void UIWindowChangeDeckNamePopup::SetInputValue(const std::string& value) {
    // Writes a differing value only, so text that passes the check unchanged leaves the input
    // alone.
    if (engine::ui::TextInput* input = mInput.Get(); input && input->GetValue() != value)
        input->SetValue(value);
}

void UIWindowChangeDeckNamePopup::OnChangeDeckName() {
    const std::string text = Trimmed(InputValue());
    if (GameTableManager::CheckingEmoji(text) || GameTableManager::CheckingSpecialText(text)) {
        SetInputValue(mPreUerName);
        return;
    }
    // From here on this is the text that a later refused input falls back to.
    mPreUerName = text;
    SetInputValue(text);
    if (engine::GameObject* marker = InputBG_fixed.Get())
        marker->SetActive(text != mDeckName);
}

void UIWindowChangeDeckNamePopup::OnKeySubmitDeckName() {
    OnConfirm();
    UIHost::Get().PlaySound(kSubmitSound);
}

void UIWindowChangeDeckNamePopup::OnConfirm() {
    const std::string name = InputValue();
    // Filled by the filter check, so that the toast can name the offending word in brackets.
    std::string word;
    if (GameTableManager::Instance().ContainsFilter(name, word)) {
        Toast(GameTableManager::GetText(kForbiddenText) + "(" + word + ")");
        return;
    }
    if (GameTableManager::CheckingEmoji(name)) {
        Toast(GameTableManager::GetText(kForbiddenText));
        return;
    }
    if (name.empty()) {
        Toast(GameTableManager::GetText(kPlaceholderText));
        return;
    }
    if (name == mDeckName) {
        Toast(GameTableManager::GetText(kUnchangedText));
        return;
    }
    WebManager* web = WebManager::Instance();
    if (!web)
        return;
    engine::Ref<UIWindowChangeDeckNamePopup> self(this);
    // Copied for the reply, since by then the popup may be gone or reused for another deck; the
    // rename still has to land on the deck it was asked for.
    const int32_t deckKey = mDeckKey;
    web->RequestCardDeckChangeName(deckKey, name, [self, deckKey](const RSCallBackData& reply) {
        if (!reply.success) {
            GameCore::Utils::UIUtils::ErrPopup(reply.code);
            return;
        }
        if (const auto body = reply.GetBody<RSCardDeckChangeNamePacketBody>()) {
            // The name comes from the reply and not from the input, so the local deck holds what
            // the server returned.
            if (const auto deck = UserManager::Instance().mUserData.mUserCardDeckDatas.GetData(deckKey))
                deck->mDeckName = body->deckName;
            Toast(GameTableManager::GetText(kChangedText));
            if (self && self->mDeckNameChangeCallBack)
                self->mDeckNameChangeCallBack();
        }
        if (self)
            self->Close();
    });
}
