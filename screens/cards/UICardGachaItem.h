#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"

// One pack of the shop: its picture, name and contents, its price or, for a free pack with a limit, the
// buys left, and for a daily, weekly or monthly limit the time to the next reset (always UTC midnight).
class UICardGachaItem : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "UI/Item/UICardGachaItem";
    static constexpr const char* kUpdateExpireTime = "UpdateExpireTime";
    static constexpr int32_t kBuysLeftText = 1027008;
    static constexpr int32_t kLimitedText = 1027009;
    static constexpr int32_t kBuyQuestionText = 1103005;
    static constexpr float kLimitedToastSeconds = 1;

    engine::Ref<engine::ui::AtlasSprite> cardPackImage;
    engine::Ref<engine::ui::Label> packNameText;
    engine::Ref<engine::ui::Label> quantityText;
    engine::Ref<engine::ui::Label> priceText;
    engine::Ref<engine::ui::Label> discountpriceText;
    engine::Ref<engine::ui::Label> Custom_TimeText;
    engine::Ref<engine::GameObject> eventIconPanel;

    void Awake() override;
    void SetInfo(int32_t shopid);
    void OnClickBuy();
    void UpdateExpireTime();

    int32_t GetShopId() const { return mShopid; }
    bool IsLimited() const { return mLimited; }

private:
    void DrawUI();

    int32_t mShopid = 0;
    bool mLimited = false;
};
