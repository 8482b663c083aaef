#pragma once

#include <cstdint>
#include <string>

// The stat values a card can come with from a pack: the row's base plus its rate times the random group's
// smallest and largest roll.
namespace CardStatRange {

// The nearest whole number of the single-precision product, halves to the even neighbour, in double
// precision: R(2.5) = 2, R(7.5) = 8.
std::int32_t Round(float rate, float roll);
// "{low} ~ {high}".
std::string Text(std::int32_t base, float rate, float minRoll, float maxRoll);

}  // namespace CardStatRange
