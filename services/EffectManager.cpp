#include "services/EffectManager.h"

void EffectManager::Initialize() {}
