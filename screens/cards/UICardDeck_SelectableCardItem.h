#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle_view/UICardIcons.h"
#include "engine/core/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "net/CardData.h"
#include "screens/cards/CardListType.h"
#include "screens/cards/UpgradeCardSelectResourceData.h"

// One cell of the owned-card grid: the thumbnail with cost, stats, stars, marks and a countdown, and the
// buttons its host needs. It keeps the card's serial and the deck's key and reads their records each time
// it draws, so a reply that replaces them shows at the next draw.
class UICardDeck_SelectableCardItem : public engine::Behaviour {
public:
    using CardCallback = std::function<void(const CardData&)>;
    static constexpr int32_t kNotAvailableToast = 1200080;
    static constexpr const char* kFocusedTrigger = "_focused";
    static constexpr float kLockedAlpha = 1;
    static constexpr float kUnlockedAlpha = 120.0f / 255.0f;

    void SetInfo(CardListType page, int64_t cardSN, int32_t deckKey,
                 const UpgradeCardSelectResourceData* upgradeSlotData, CardCallback callFuncAdd,
                 CardCallback callFuncRemove);
    void DrawUI();
    void PlaySelectAnimation(float delay);

    void OnClickAdd();
    void OnClickRemoveBtn();
    void OnClickInfoBtn();
    void OnClickLock();

    int64_t GetCardSN() const { return mCardSN; }

    // Template parts; each may be missing.
    engine::Ref<engine::GameObject> cardItem2DHolder;
    engine::Ref<engine::ui::Label> manaCostText, atkText, hpText;
    engine::Ref<engine::GameObject> unitStatPanel, magicStatPanel;
    engine::Ref<engine::ui::AtlasSprite> starBG, starIcon;
    engine::Ref<engine::GameObject> frameBGPanel;
    std::vector<engine::Ref<engine::ui::AtlasSprite>> frameBG;
    engine::Ref<engine::GameObject> deckIcon, mNFT;
    engine::Ref<engine::ui::AtlasSprite> mLockIcon;
    engine::Ref<engine::Animator> mSelectFrame;
    engine::Ref<engine::GameObject> mTimerPanel;
    engine::Ref<engine::ui::Label> mTimerLabel;
    engine::Ref<engine::GameObject> mHourText, mUnderHourText;
    engine::Ref<engine::ui::BasicSprite> mTimerIcon;
    engine::Ref<engine::GameObject> addBtn, removeBtn, infoBtn;

private:
    CardDatas::RecordPtr Card() const;
    void DrawThumbnail(const CardData& card);
    void DrawRow(const CardData& card);
    void DrawMarks(const CardData& card);
    void DrawCountdown(const CardData& card);
    void DrawButtons();

    CardListType mCardListType = CardListType::MyCardList_Page;
    int64_t mCardSN = 0;
    int32_t mDeckKey = 0;  // 0 = no deck in edit mode
    const UpgradeCardSelectResourceData* mUpgradeSlotData = nullptr;
    CardCallback onCardAdded;
    CardCallback onCardRemoved;
    engine::Ref<UICardItem2D_Icon> mThumbnail;
};
