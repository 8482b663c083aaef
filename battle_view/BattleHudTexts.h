/*
 * Names the text-table ids the battle screen uses and fetches their lines on request, so callers
 * keep ids and not strings.
 */
#pragma once

#include <cstdint>
#include <string>

#include "battle/BattleTables.h"
#include "foundation/Text.h"

// The text table's lines of the battle screen.
namespace BattleHudTexts {

inline constexpr std::int32_t kHandCount = 1015004;
inline constexpr std::int32_t kRound = 1015028;
inline constexpr std::int32_t kShieldHp = 1015030;
inline constexpr std::int32_t kYourTurn = 1015040;
inline constexpr std::int32_t kOpponentTurn = 1015041;
inline constexpr std::int32_t kBattleTurn = 1015042;
inline constexpr std::int32_t kEndTurn = 1015043;
inline constexpr std::int32_t kUnitsAttack = 1015044;
inline constexpr std::int32_t kPaused = 1015045;

inline std::string Get(std::int32_t textId) {
    return BattleTables::GetText(textId);
}

// Fills the arguments into the fetched line: Format(kRound, 3) passes 3 to the text with id
// 1015028. The line's placeholders have to suit the arguments given.
template <class... Args>
std::string Format(std::int32_t textId, const Args&... args) {
    return GameCore::Utils::Text::Format(BattleTables::GetText(textId), args...);
}

}  // namespace BattleHudTexts
