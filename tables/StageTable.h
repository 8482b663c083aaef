/*
 * Describes one battle stage as plain data: its place among other stages, its texts, the decks and
 * starting values of both sides, and its field and music. The defaults stand for whatever a row
 * does not fill in, and StageIndex groups the finished rows by stageMode.
 */
#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <string>
#include <vector>

// One stage a battle is played on ("stage.csv").
struct StageTable {
    // StageIndex files the stage under this number, so two stages of the same mode group need
    // different values; 0 is also its answer for "no stage".
    std::int32_t index = 0;
    // Defaults to Tutorial, the enumerator with value 0, so StageIndex would file a row with an
    // unset mode among the tutorial stages.
    StageModeType stageMode{};
    std::int32_t previousStage = 0;
    std::int32_t nextStage = 0;
    std::int32_t step = 0;
    std::int32_t title = 0;
    std::int32_t desc = 0;
    std::string movie;
    std::int32_t AiTierId = 0;
    // Stays empty when nothing is read into it, so check the size before taking an element.
    std::vector<std::int32_t> deckAiList;
    std::int32_t deckAiPower = 0;
    std::int32_t deckUser = 0;
    std::int32_t baseHpAi = 0;
    std::int32_t baseHpUser = 0;
    std::int32_t firstTurn = 0;
    std::int32_t startingCard = 0;
    std::int32_t startingCardLater = 0;
    std::int32_t startExtraCard = 0;
    std::int32_t startMana = 0;
    std::int32_t startManaLater = 0;
    // This field and mulligan are 16 bits wide, unlike the other integers here, and hold at most
    // 32767.
    std::int16_t shuffle = 0;
    std::int16_t mulligan = 0;
    std::int32_t addStatAtk = 0;
    std::int32_t addStatHP = 0;
    std::int32_t turnOverUse = 0;
    std::string battleField;
    // A list like deckAiList, with the same need to allow for no entries.
    std::vector<std::int32_t> bgmList;

    static const RowFields<StageTable>& Fields();
};
