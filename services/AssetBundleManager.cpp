#include "services/AssetBundleManager.h"

void AssetBundleManager::Initialize() {}
