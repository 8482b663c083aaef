/*
 * Declares a cell that takes its widgets as plain pointers in one struct and keeps a Ref to each
 * kind of widget for drawing. The deck comes in separately through SetInfo, together with the
 * callback that reports a choice, and is held as shared, read-only data. The mark and text getters
 * let other code read back what the cell currently shows.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "net/UserCardDeckData.h"
#include "screens/cards/UICardCostProgress.h"

// One saved deck in the ready window's deck pane: its name and slot, unit and magic counts against the deck
// size, whether it is complete, and its cost curve. Tapping it chooses it.
class UIReady_SaveDeck_Item : public engine::Behaviour {
public:
    static constexpr int kCostBarCount = 11;
    static constexpr int32_t kUnnamedDeckText = 1200058;
    static constexpr int32_t kSlotNumberText = 1022020;
    static constexpr int32_t kUnitCountText = 1011010;
    static constexpr int32_t kMagicCountText = 1011011;
    static constexpr int32_t kTotalCountText = 1011015;
    static constexpr int32_t kEmptyDeckToastText = 1011018;
    static constexpr float kEmptyDeckToastSeconds = 2.0f;
    // Channels run from 0 to 1. The float divisor matters: 50 / 255.0f is about 0.196, while 50 /
    // 255 in whole numbers would be 0.
    static constexpr engine::Color kIncompleteColor{1.0f, 50 / 255.0f, 50 / 255.0f, 1};
    static constexpr engine::Color kCompleteColor{1.0f, 192 / 255.0f, 0, 1};

    using SelectCallback = std::function<void(UIReady_SaveDeck_Item& item, int32_t deckKey)>;

    // Plain pointers that own nothing. Each one starts as null, so a part that is not filled in
    // stays recognisable as absent.
    struct Parts {
        engine::ui::Label* deckName = nullptr;
        engine::ui::Label* slotNumber = nullptr;
        engine::ui::Label* unitCount = nullptr;
        engine::ui::Label* magicCount = nullptr;
        engine::ui::Label* totalCount = nullptr;
        engine::GameObject* selectComplete = nullptr;
        engine::GameObject* selectNoComplete = nullptr;
        engine::GameObject* complete = nullptr;
        engine::GameObject* noComplete = nullptr;
        engine::ui::ProgressBar* unitSlider = nullptr;
        engine::ui::ProgressBar* magicSlider = nullptr;
        // The empty braces set all 11 entries to null; valid indexes are 0 to 10.
        std::array<UICardCostProgress*, kCostBarCount> costBars{};
    };
    void SetParts(const Parts& parts);

    void SetInfo(std::shared_ptr<const UserCardDeckData> deck, SelectCallback onSelect);
    // Shows the selection mark of the deck's state; whether the deck is complete.
    bool SelectUI();
    void HideSelectMarks();

    // Bound to the cell's controls.
    void OnClickSelect();
    void OnClickDeckInfo();

    // Gives 0 while no deck is set, so callers must read 0 as "no deck".
    int32_t GetDeckKey() const { return mUserCardDeckData ? mUserCardDeckData->mDeckKey : 0; }
    int GetTotalCardCount() const { return mTotalCardCount; }
    bool IsSelectMarkShown() const;
    bool IsCompleteMarkShown() const;
    const UICardCostProgress* GetCostBar(int cost) const;
    std::string GetText(const engine::Ref<engine::ui::Label>& label) const;
    const Parts& ViewParts() const { return mViewParts; }

private:
    void DrawUI();
    void DrawCounts(int units, int magics, int maxCard);

    // Shared ownership keeps the deck alive as long as the cell holds it, and the const type stops
    // the cell from editing it.
    std::shared_ptr<const UserCardDeckData> mUserCardDeckData;
    SelectCallback mOnSelect;
    int mTotalCardCount = 0;
    Parts mViewParts;
    engine::Ref<engine::ui::Label> mDeckNameText;
    engine::Ref<engine::ui::Label> mDeckSlotNumberText;
    engine::Ref<engine::ui::Label> mUnitCountText;
    engine::Ref<engine::ui::Label> mMagicCountText;
    engine::Ref<engine::ui::Label> mTotalCountText;
    engine::Ref<engine::GameObject> mSelectCompleteImagePanel;
    engine::Ref<engine::GameObject> mSelectNoCompleteImagePanel;
    engine::Ref<engine::GameObject> mCompleteImagePanel;
    engine::Ref<engine::GameObject> mNoCompleteImagePanel;
    engine::Ref<engine::ui::ProgressBar> mUnitSlider;
    engine::Ref<engine::ui::ProgressBar> mMagicSlider;
    // Sized by the same constant as Parts::costBars, so one index fits both arrays.
    std::array<engine::Ref<UICardCostProgress>, kCostBarCount> mCostSliders;
};
