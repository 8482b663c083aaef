#pragma once

#include "engine/core/Ref.h"
#include "services/QuestBattleFeedback.h"

class BattleScreen;
class UIFXStageTextManager;

// What the stat rules report, as the battle screen shows it: floating texts over the card's board unit, else
// over its hand card, else over its side; the quest counts go on to the quest service.
class BattleFeedbackView : public QuestBattleFeedback {
public:
    BattleFeedbackView(const BattleScreen& screen, UIFXStageTextManager& texts);

    void ShowStageTextEffect(UIFXAnimationType type, const std::string& text,
                             const RuntimeCard& card) override;

private:
    const BattleScreen& mScreen;
    engine::Ref<UIFXStageTextManager> mTexts;
};
