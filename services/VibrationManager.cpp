#include "services/VibrationManager.h"

void VibrationManager::Initialize() {}
