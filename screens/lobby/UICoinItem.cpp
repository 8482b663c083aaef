/*
 * Redraws the gold without animation when enabled and with it on each goods event, subscribed from
 * Awake to OnDestroy; disabling finishes the count.
 */
#include "screens/lobby/UICoinItem.h"

#include "shell/UserManager.h"

void UICoinItem::Awake() {
    mGoodsEvent = UIEvent::AddEvent<EventGoodsChange>([this](const IEvent*) { DrawUI(true); });
}

void UICoinItem::OnDestroy() {
    UIEvent::RemoveEvent<EventGoodsChange>(mGoodsEvent);
}

void UICoinItem::OnEnable() {
    DrawUI(false);
}

void UICoinItem::OnDisable() {
    mGoldText.Finish(*this);
}

void UICoinItem::DrawUI(bool bAni) {
    mGoldText.Draw(*this, UserManager::Instance().GetGold(), bAni);
}
