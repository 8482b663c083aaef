#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "net/CardData.h"
#include "screens/cards/UICardDeck_Card_List.h"
#include "screens/cards/UICardDeck_SaveDeck_List.h"
#include "screens/cards/UIScrollEditDeckList.h"
#include "ui/UIBaseWindow.h"

// The deck screen: the slot row, and one deck at a time in edit mode with its edit list beside the
// owned-card grid. Edits change the player's deck at once; leaving edit mode saves it on the server or
// puts back the list it had when editing began, asking first when it changed.
class UIWindowDeck : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDeck";
    static constexpr const char* kTemplatePath = "UI/UIWindowDeck";
    static constexpr int32_t kSameCardLimitToast = 1200074;
    static constexpr int32_t kNotEnoughGoldToast = 1200038;
    static constexpr int32_t kBuySlotDialog = 1022023;
    static constexpr int32_t kSlotOpenedToast = 1022024;
    static constexpr int32_t kSaveDialog = 1022042;
    static constexpr int32_t kResyncNotYetToast = 1022016;
    static constexpr int64_t kResyncIntervalSeconds = 60;
    static constexpr float kRefreshCheckSeconds = 1;
    static constexpr float kRefreshDimmedAlpha = 0.2f;
    static constexpr const char* kRefreshCheck = "DrawRefreshBtn";

    engine::Ref<UICardDeck_Card_List> MyCardListUI;
    engine::Ref<UIScrollEditDeckList> ScrollEditDeckListUI;
    engine::Ref<UICardDeck_SaveDeck_List> SaveDeckListUI;
    engine::Ref<engine::Animator> uiAnimator;
    engine::Ref<engine::ui::AtlasSprite> refreshIcon;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    void OnClickEditDeck(int32_t deckKey);
    void OnClickOpenDeck(int32_t deckKey);
    void AddCardDeckFromCardListSlot(const CardData& card);
    void RemoveCardDeckFromCardListSlot(const CardData& card);
    void RemoveCardDeckFromEditSlot(const CardData& card);
    void SelectCardkFromEditSlot(const CardData& card);
    void OnClickSave();
    void OnClickCancel();
    void OnCloseEditDeckList();
    // Leaves edit mode, asking first when the deck changed; afterLeaving runs once it is left.
    void EditDeckListClose(std::function<void()> afterLeaving = {});
    void OnClickRefresh();
    void OnClickClose();
    void OnClickChangeDeckName();
    void DrawRefreshBtn();

    bool IsEditMode() const { return selectUserCardDeckData != 0; }
    int32_t GetSelectDeckKey() const { return selectUserCardDeckData; }
    bool IsModified() const { return bModifyEdit; }

private:
    void PlayEditDeckAnimation(bool bEnterEditDeck, int32_t deckKey);
    void RedrawGridCells(int64_t cardSN, bool bMove);
    void Resync();

    int32_t selectUserCardDeckData = 0;  // the key of the deck in edit mode; 0 = browsing
    bool bModifyEdit = false;
    std::function<void()> mAfterLeavingEdit;
};
