#pragma once

#include "tables/OrderedMap.h"

#include <cstdint>

// One loaded table: rows by their 32-bit key, in the order the keys were first read.
template <class Row>
using Table = OrderedMap<std::int32_t, Row>;
