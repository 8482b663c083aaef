/*
 * Mirrors five toggles into the flags of a filter record owned elsewhere. Init must run first to
 * supply the record and the callback; after that each change copies all five values back and
 * notifies the listener.
 */
#include "screens/cards/UICardDeck_Filter_CardStatus.h"

#include "ui/UIHost.h"

namespace {

// The order must match the Switch enum, because the same index picks both the toggle and its flag.
std::array<bool*, UICardDeck_Filter_CardStatus::kSwitchCount> Fields(CardFilterData& record) {
    return {&record.showLocked, &record.showInDeck, &record.showNFT, &record.showOnSale,
            &record.showNotAvailable};
}

}  // namespace

void UICardDeck_Filter_CardStatus::Init(CardFilterData& record, std::function<void()> onChange) {
    mCardFilterData = &record;
    onChangeToggle = std::move(onChange);
    OnClickClosePanel();
    const auto fields = Fields(record);
    for (int i = 0; i < kSwitchCount; ++i) {
        if (engine::ui::Toggle* toggle = mToggles[i].Get())
            toggle->Set(*fields[i]);
    }
}

std::array<bool, UICardDeck_Filter_CardStatus::kSwitchCount> UICardDeck_Filter_CardStatus::ToggleValues()
    const {
    std::array<bool, kSwitchCount> values{};
    const auto fields = Fields(*mCardFilterData);
    for (int i = 0; i < kSwitchCount; ++i) {
        const engine::ui::Toggle* toggle = mToggles[i].Get();
        // A toggle absent from the template reports the recorded flag, so writing the values back
        // leaves that flag as it was.
        values[i] = toggle ? toggle->GetValue() : *fields[i];
    }
    return values;
}

void UICardDeck_Filter_CardStatus::ChangeToggle() {
    if (!mCardFilterData)
        return;
    const auto values = ToggleValues();
    const auto fields = Fields(*mCardFilterData);
    bool changed = false;
    for (int i = 0; i < kSwitchCount; ++i) {
        changed = changed || values[i] != *fields[i];
        *fields[i] = values[i];
    }
    // The sound needs a real difference from the record, while the callback below runs even when
    // nothing differed.
    if (changed)
        UIHost::Get().PlaySound(kChangeSound);
    if (onChangeToggle)
        onChangeToggle();
}

void UICardDeck_Filter_CardStatus::OnClickTogglePanel() {
    if (engine::GameObject* panel = mFilterListPanel.Get())
        panel->SetActive(!panel->IsActiveSelf());
}

void UICardDeck_Filter_CardStatus::OnClickClosePanel() {
    if (engine::GameObject* panel = mFilterListPanel.Get())
        panel->SetActive(false);
}
