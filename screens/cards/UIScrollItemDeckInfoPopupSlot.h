#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/CardData.h"
#include "net/UserDeckInfoData.h"
#include "ui/UIEvent.h"

class UICardItem2D_Icon;
class UIWindowDeckInfoPopup;

// One card of the deck popup's grid: its thumbnail, cost, a unit's ATK and HP, its grade's frame colour and
// the selection mark, which follows the popup's chosen slot.
class UIScrollItemDeckInfoPopupSlot : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UIScrollItemDeckInfoPopupSlot";

    engine::Ref<UICardItem2D_Icon> mCardItem;
    engine::Ref<engine::GameObject> selectUI;
    engine::Ref<engine::GameObject> unitStatPanel;
    engine::Ref<engine::ui::Label> manaCostText;
    engine::Ref<engine::ui::Label> atkText;
    engine::Ref<engine::ui::Label> hpText;
    engine::Ref<engine::ui::AtlasSprite> frameBG;

    void SetInfo(UIWindowDeckInfoPopup* popup, int nSlot, const BattleLogCardData& entry,
                 std::function<void(int)> callClick);
    void OnClickSlot();

    void OnEnable() override;
    void OnDisable() override;

    int GetSlot() const { return mCardSlot; }
    const CardData& GetCardData() const { return mCardData; }

private:
    void DrawUI();
    void DrawSelect();

    engine::Ref<UIWindowDeckInfoPopup> mUIWindowBattleLogUserInfoPopup;
    int mCardSlot = 0;
    CardData mCardData;
    std::function<void(int)> onSelectSlot;
    UIEvent::Subscription mSelectSlot;
};
