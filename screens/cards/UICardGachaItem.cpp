/*
 * Draws one shop pack from the shop and card-pack tables and runs its purchase. SetInfo stores the
 * shop id, then DrawUI looks up the rows, fills the labels and sets the limit flag that OnClickBuy
 * reads. A repeating message keeps the countdown current, and a successful purchase reply draws
 * the item again.
 */
#include "screens/cards/UICardGachaItem.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "battle_view/TemplateParts.h"
#include "engine/core/Application.h"
#include "foundation/Text.h"
#include "net/WebManager.h"
#include "shell/UIUtils.h"
#include "shell/UserManager.h"
#include "tables/BEConfiguration.h"
#include "tables/GameTableManager.h"
#include "ui/UIWindowDialogCommon.h"
#include "ui/UIWindowToastBase.h"

namespace {

using GameCore::Utils::Text;
using GameCore::Utils::TimeStringType;
using GameCore::Utils::UIUtils;
using TemplateParts::SetShown;

constexpr std::int32_t kCardPackTab = 1;

void SetLabel(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* shown = label.Get())
        shown->SetText(std::move(text));
}

// True for weekly and monthly limits as well as daily ones; it decides which packs show the
// countdown.
bool RenewsDaily(LimitDayType type) {
    return type == LimitDayType::Day || type == LimitDayType::Week || type == LimitDayType::Month;
}

}  // namespace

void UICardGachaItem::Awake() {
    // Binds the name that DrawUI schedules and cancels to the method that runs on each tick.
    RegisterMessage(kUpdateExpireTime, [this] { UpdateExpireTime(); });
}

void UICardGachaItem::SetInfo(int32_t shopid) {
    mShopid = shopid;
    DrawUI();
}

void UICardGachaItem::DrawUI() {
    // Cleared before the lookups, so the flag of an earlier pack does not survive when a row is
    // missing.
    mLimited = false;
    const GameTableManager& tables = GameTableManager::Instance();
    const std::optional<ShopTable> shop = tables.GetTabShopTable(kCardPackTab, mShopid);
    // A missing shop row gives an empty pack too, so the one test below also covers the later uses
    // of shop.
    const std::optional<CardPackTable> pack = shop ? tables.GetCardPackTable(shop->itemIndex) : std::nullopt;
    if (!pack)
        return;
    if (engine::ui::AtlasSprite* picture = cardPackImage.Get())
        picture->SetSpriteName(pack->img);
    SetLabel(packNameText, GameTableManager::GetText(pack->name));
    SetLabel(quantityText, pack->Packdesc > 0 ? GameTableManager::GetText(pack->Packdesc) : std::string());
    switch (static_cast<ShopMoneyType>(shop->moneyType)) {
        case ShopMoneyType::Free: {
            const int bought = UserManager::Instance().mUserData.mPurchaseApiData.GetBuyCount(mShopid);
            // With a limit of 3 and 1 bought, 2 are left; with 4 bought the result is held at 0
            // instead of -1.
            const int left = std::max(0, shop->limitCount - bought);
            SetLabel(priceText,
                     Text::Format(GameTableManager::GetText(kBuysLeftText), left, shop->limitCount));
            // A limit of 0 also leaves 0 buys, so the second test keeps such a pack from counting
            // as used up.
            mLimited = left == 0 && shop->limitCount > 0;
            break;
        }
        case ShopMoneyType::Marget:
        case ShopMoneyType::Metal:
            SetLabel(priceText, UIUtils::GetCountComma(shop->price));
            break;
        default:
            break;
    }
    // Ends the repeat an earlier draw started, so a pack without a renewing limit does not keep
    // ticking.
    CancelInvoke(kUpdateExpireTime);
    if (engine::ui::Label* countdown = Custom_TimeText.Get(); countdown && RenewsDaily(shop->limitType)) {
        countdown->GetGameObject().SetActive(true);
        // Drawn at once, because the first repeat comes a second later.
        UpdateExpireTime();
        InvokeRepeating(kUpdateExpireTime, 1, 1);
    } else {
        SetShown(Custom_TimeText, false);
    }
    SetShown(discountpriceText, false);
    SetShown(eventIconPanel, false);
}

void UICardGachaItem::UpdateExpireTime() {
    using namespace std::chrono;
    const system_clock::time_point now = engine::Application::GetClock().UtcNow();
    // Cutting the time to its day and adding one gives the coming UTC midnight: at 22:30 an hour
    // and a half is left, at exactly 00:00 a full day.
    const system_clock::time_point tomorrow = floor<days>(now) + days{1};
    const int64_t left = UIUtils::GetUnixTimestamp(tomorrow) - UIUtils::GetUnixTimestamp(now);
    SetLabel(Custom_TimeText, UIUtils::GetTimeString(left, TimeStringType::LongTimePattern3));
}

void UICardGachaItem::OnClickBuy() {
    if (mLimited) {
        const auto& conf = GameTableManager::Instance().SystemConf();
        UIWindowToast::Open(Text::Format(GameTableManager::GetText(kLimitedText), conf ? conf->maxCard : 0),
                            kLimitedToastSeconds);
        return;
    }
    // The id is 0 until SetInfo runs, so an unfilled item asks nothing.
    if (mShopid <= 0)
        return;
    // The callbacks hold a Ref and test it before use, since the item may be gone when the dialog
    // closes or the reply arrives.
    engine::Ref<UICardGachaItem> self = this;
    UIWindowDialogCommon::Open(
        DialogButtonOptionType::EdgeAndButtonTwo, kBuyQuestionText,
        [self](DialogButtonClickType click) {
            if (click != DialogButtonClickType::Confirm || !self)
                return;
            WebManager::Instance()->RequestCardPackBuy(self->mShopid, [self](const RSCallBackData& reply) {
                if (!reply.success) {
                    // An error is shown even when the item is gone; only the redraw needs it.
                    UIUtils::ErrPopup(reply.code);
                } else if (self) {
                    self->DrawUI();
                }
            });
        },
        static_cast<int>(SortingLayerType::Top), static_cast<int>(LayerInOrderType::Front));
}
