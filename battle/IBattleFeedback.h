#pragma once

#include <cstdint>
#include <string>

#include "battle/UIFXAnimationType.h"
#include "tables/TableEnums.h"

class RuntimeCard;

// What the stat rules report outward while they change numbers: floating texts over a card and the local
// player's quest counts. Neither changes an outcome. The battle screen and the quest service install an
// implementation; a headless battle keeps the silent default.
class IBattleFeedback {
public:
    virtual ~IBattleFeedback() = default;

    virtual void ShowStageTextEffect(UIFXAnimationType /*type*/, const std::string& /*text*/,
                                     const RuntimeCard& /*card*/) {}
    virtual void UpdateQuestCompleteCountData(QuestSubType /*subType*/, std::int64_t /*value1*/,
                                              std::int64_t /*value2*/, std::int64_t /*amount*/) {}

    static IBattleFeedback& Current();
    // True while the silent default is current: whoever reports may leave out making the report.
    static bool IsSilent();
    // Returns the previous one; null restores the silent default. The caller keeps the object alive.
    static IBattleFeedback* Install(IBattleFeedback* feedback);
};
