#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/AtlasSprite.h"
#include "engine/ui/Label.h"
#include "net/CardData.h"

// One row of the deck's edit list: name, cost, stats on a grade-coloured bar, and remove and select
// buttons.
class UIScrollItemEditDeck : public engine::Behaviour {
public:
    using CardCallback = std::function<void(const CardData&)>;

    engine::Ref<engine::ui::Label> cardNameText, manaCostText, atkText, hpText;
    engine::Ref<engine::ui::AtlasSprite> gradeBG;
    engine::Ref<engine::GameObject> statPanel;

    static engine::Color GradeColor(int grade);

    void SetInfo(int64_t cardSN, int32_t deckKey, CardCallback callRemove, CardCallback callSelect);
    void OnClickRemoveBtn();
    void OnClickSelectBtn();
    int64_t GetCardSN() const { return mCardSN; }

private:
    int64_t mCardSN = 0;
    int32_t mDeckKey = 0;
    CardCallback onDeckCardRemoved;
    CardCallback onDeckCardSelect;
};
