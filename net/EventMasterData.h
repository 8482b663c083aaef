#pragma once

#include <tuple>

#include "engine/codec/MessagePack.h"

// An event entry of the login reply. The client carries the list without reading it, so no field is kept.
struct EventMasterData {};

template <>
struct engine::codec::Fields<EventMasterData> {
    static constexpr auto kFields = std::make_tuple();
};
