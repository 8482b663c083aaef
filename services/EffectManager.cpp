#include "services/EffectManager.h"

#include "engine/core/Resources.h"
#include "tables/EffectTable.h"
#include "tables/GameTableManager.h"

void EffectManager::Initialize() {}

std::optional<std::string> EffectManager::GetResource(int effectIndex) {
    if (effectIndex == 0) {
        return std::nullopt;
    }
    const std::optional<EffectTable> row = GameTableManager::GetNullableData<EffectTable>(effectIndex);
    if (!row || !engine::Resources::HasTemplate(row->fxResource)) {
        return std::nullopt;
    }
    return row->fxResource;
}
