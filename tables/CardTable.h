/*
 * Holds one card row as plain values, while Fields gives the matching field list. Every member has
 * an initializer or an empty default, so a field left unset still reads as zero or empty.
 */
#pragma once

#include "tables/RowFields.h"
#include "tables/TableEnums.h"

#include <cstdint>
#include <string>

// One card at one grade ("card.csv"); the card index is used everywhere.
struct CardTable {
    std::int32_t index = 0;
    std::int32_t nextGrade = 0;
    std::int32_t name = 0;
    std::string img;
    std::string imgBG;
    std::string frameUi;
    std::string imgInGame;
    std::string imgInGameBG;
    std::string thumbBG;
    std::string chip;
    CardType type{};
    std::int32_t attackRange = 0;
    // FieldTypeOf classes this as Short, so ConvertCell stores 0 for a number above 32767.
    std::int16_t cost = 0;
    std::int16_t grade = 0;
    std::int32_t atk = 0;
    float atkRate = 0.0f;
    std::int32_t hp = 0;
    float hpRate = 0.0f;
    std::int32_t speed = 0;
    std::string prefab;
    std::int32_t magic = 0;
    std::int32_t desc = 0;
    std::int32_t descPassive = 0;
    std::int32_t baseId = 0;
    std::int32_t deadFx = 0;
    std::int32_t collectionId = 0;
    std::int32_t gradeMin = 0;
    std::int32_t gradeMax = 0;
    std::int32_t acquirePlace = 0;

    static const RowFields<CardTable>& Fields();
};
