#pragma once

#include "engine/core/Behaviour.h"

// The behaviour of the standard item template: an item icon that the screens fill in.
class UIStandardItem : public engine::Behaviour {};
