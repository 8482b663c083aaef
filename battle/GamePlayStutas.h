#pragma once

#include "net/GamePlayStutas.h"
