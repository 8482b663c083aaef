#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/UserDeckInfoData.h"
#include "ui/UIBaseWindow.h"
#include "ui/UIListRefresh.h"
#include "ui/UIListView.h"

class UICardDetailInfo;

// A whole deck: a grid of its cards and the details of the chosen one, under the deck's name, or under its
// player's name and tier icon for another player's deck.
class UIWindowDeckInfoPopup : public UIBaseWindow {
public:
    static constexpr const char* kWindowName = "UIWindowDeckInfoPopup";
    static constexpr const char* kTemplatePath = "UI/UIWindowDeckInfoPopup";

    engine::Ref<UICardDetailInfo> mDetail;
    engine::Ref<engine::ui::Label> mNameText;
    engine::Ref<engine::ui::AtlasSprite> tierIcon;
    engine::Ref<UIListView> mCardSlotListView;

    void Awake() override;
    void SetInfo(std::unique_ptr<IUIInfoData> record) override;
    void onClickSlot(int nSlot);
    void OnClickClose() { Close(); }
    bool OnKeyEscapeExcute() override;
    bool IsKeyEscapeExcute() const override { return true; }

    int GetSelectSlot() const { return mSelectSlot; }
    const std::vector<BattleLogCardData>& GetCardList() const { return mCardList; }

private:
    void DrawUI();
    void DrawCardInfoUI(const BattleLogCardData& entry);
    void BindSlot(int index, engine::GameObject& item);

    std::vector<BattleLogCardData> mCardList;
    int mSelectSlot = 0;
    int16_t mUserTierPoint = 0;
    UserDeckInfoData mUserDeckInfoData;
    UIListRefresh mListRefresh;
};
