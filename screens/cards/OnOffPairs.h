#pragma once

#include <functional>
#include <vector>

#include "ui/UIOnOff.h"

// Shows each pair's `on` look where isOn(index) holds and its `off` look elsewhere.
void DrawOnOffPairs(const std::vector<UIOnOff>& pairs, const std::function<bool(int index)>& isOn);
