#pragma once

#include <cstdint>

// The server environment the client talks to; Beta and Production count as production.
enum class DomainType : int32_t { Dev = 0, Alpha = 1, Beta = 2, Qa = 3, Production = 4 };
