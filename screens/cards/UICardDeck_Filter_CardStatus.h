#pragma once

#include <array>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "shell/CardFilterData.h"

// The five status switches (locked, in a deck, NFT, on sale, not yet available) on their fold-out panel.
class UICardDeck_Filter_CardStatus : public engine::Behaviour {
public:
    static constexpr int32_t kChangeSound = 152;
    enum Switch { Locked, InDeck, NFT, OnSale, NotAvailable, kSwitchCount };

    std::array<engine::Ref<engine::ui::Toggle>, kSwitchCount> mToggles;
    engine::Ref<engine::GameObject> mFilterListPanel;

    // Keeps the record the switches write into; the panel starts folded.
    void Init(CardFilterData& record, std::function<void()> onChange);
    // A switch changed: the record takes the five values, then the grid hears of it.
    void ChangeToggle();
    void OnClickTogglePanel();
    void OnClickClosePanel();

private:
    std::array<bool, kSwitchCount> ToggleValues() const;

    CardFilterData* mCardFilterData = nullptr;
    std::function<void()> onChangeToggle;
};
