#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/UIMulliganPopupData.h"
#include "net/CardData.h"
#include "ui/IUIInfoData.h"

// What the mulligan window opens with: the battle's mulligan record and the completion that hands back
// the local deck in its new order. The completion runs at most once, whoever calls it.
class UIMulliganWindowData : public IUIInfoData {
public:
    using Completion = std::function<void(std::vector<CardData> deck)>;

    UIMulliganWindowData(UIMulliganPopupData record, Completion onComplete)
        : data(std::move(record)), mOnComplete(std::make_shared<Completion>(std::move(onComplete))) {}

    void Complete(std::vector<CardData> deck) const {
        if (!mOnComplete || !*mOnComplete) {
            return;
        }
        Completion once = std::move(*mOnComplete);
        *mOnComplete = nullptr;
        once(std::move(deck));
    }

    UIMulliganPopupData data;

private:
    std::shared_ptr<Completion> mOnComplete;
};
