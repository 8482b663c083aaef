#pragma once

#include "net/GamePlayActionData.h"
