/*
 * Names the text ids that window builders pass to GameTableManager::GetText, so code holds ids and
 * the wording stays in the text table. The ids run from 1027101 to 1027128 without a gap, and each
 * must match its row in that table.
 */
#pragma once

#include <cstdint>

// The captions of the card screens, by their text ids.
namespace CardShopTexts {

// This and kRecycle caption both looks of an on/off button, so the greyed copy reads the same as
// the usable one.
inline constexpr std::int32_t kCompose = 1027101;
inline constexpr std::int32_t kRecycle = 1027102;
inline constexpr std::int32_t kNext = 1027103;
inline constexpr std::int32_t kSkipAll = 1027104;
inline constexpr std::int32_t kBuy = 1027105;
inline constexpr std::int32_t kCardPacks = 1027106;
// This and kDeck are the frame titles of the card and deck popups.
inline constexpr std::int32_t kCard = 1027107;
inline constexpr std::int32_t kDeck = 1027108;
inline constexpr std::int32_t kLibrary = 1027109;
inline constexpr std::int32_t kUnits = 1027110;
inline constexpr std::int32_t kMagic = 1027111;
inline constexpr std::int32_t kCollections = 1027112;
inline constexpr std::int32_t kClaim = 1027113;
inline constexpr std::int32_t kWhereToGet = 1027114;
inline constexpr std::int32_t kClaimed = 1027115;
inline constexpr std::int32_t kNotComplete = 1027116;
inline constexpr std::int32_t kClose = 1027117;
inline constexpr std::int32_t kAutoRetry = 1027118;
inline constexpr std::int32_t kUpgrade = 1027119;
inline constexpr std::int32_t kReset = 1027120;
inline constexpr std::int32_t kStopRetry = 1027121;
inline constexpr std::int32_t kSave = 1027122;
inline constexpr std::int32_t kCancel = 1027123;
inline constexpr std::int32_t kRename = 1027124;
inline constexpr std::int32_t kRefresh = 1027125;
inline constexpr std::int32_t kConfirm = 1027126;
inline constexpr std::int32_t kEditDecks = 1027127;
inline constexpr std::int32_t kAll = 1027128;

}  // namespace CardShopTexts
