#pragma once

#include "tables/QuestTable.h"

#include <string>
#include <string_view>

class QuestExtensions {
public:
    // The quest's description text with {0} require, {1} cndTurn, {2} cond1 and {3} cond2 replaced as
    // plain text; other braces stay.
    static std::string GetDescription(const QuestTable& table);
    static std::string FillDescription(std::string_view format, const QuestTable& table);
};
