#pragma once

#include "tables/RowFields.h"

#include <cstdint>
#include <string>
#include <vector>

// One step of a battle tutorial ("tutorialBE.csv").
struct TutorialBETable {
    std::int32_t index = 0;
    std::int32_t stage = 0;
    std::int32_t nextStep = 0;
    std::int32_t cndCheck = 0;
    std::int32_t cndRound = 0;
    std::int32_t cndTutorial = 0;
    std::int32_t cndType = 0;
    std::int32_t cndTarget = 0;
    std::int32_t cndEffect = 0;
    std::int32_t ballon = 0;
    std::int32_t ballonTarget = 0;
    std::int32_t ballonDirection = 0;
    std::vector<std::int32_t> ballonOffset;
    std::string icon;
    std::int32_t desc = 0;
    float duration = 0.0f;
    std::int32_t touchBlock = 0;
    std::int32_t turnEndBlock = 0;
    std::int32_t turnEndBlockNext = 0;

    static const RowFields<TutorialBETable>& Fields();
};
