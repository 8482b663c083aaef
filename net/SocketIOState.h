#pragma once

#include <cstdint>

// Where the socket stands: Request while the WebSocket is open or opening and the welcome is awaited,
// Connected once the welcome has been handled. ReqHost is kept for its value only.
enum class SocketIOState : int32_t { Close = 0, ReqHost = 1, Request = 2, Connected = 3 };
