#include "screens/cards/CardViewTemplates.h"

#include "battle_view/CardTemplates.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"

void CardViewTemplates::Ensure() {
    static const void* registeredFor = nullptr;
    const void* table = GameTableManager::Instance().FindTable<CardTable>();
    if (!table || table == registeredFor)
        return;
    CardTemplates::RegisterAll();
    registeredFor = table;
}
