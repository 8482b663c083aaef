#pragma once

#include "net/UIInfoDisconnectMessageData.h"
