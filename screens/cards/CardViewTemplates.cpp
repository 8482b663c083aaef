#include "screens/cards/CardViewTemplates.h"

#include "battle_view/CardTemplates.h"
#include "battle_view/UICardIcons.h"
#include "engine/core/Resources.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"

void CardViewTemplates::Ensure() {
    static const void* registeredFor = nullptr;
    const void* table = GameTableManager::Instance().FindTable<CardTable>();
    // A new engine forgets the templates though the table may sit at the same address.
    if (!table || (table == registeredFor && engine::Resources::HasTemplate(UICardItem2D_Icon::kTemplate)))
        return;
    CardTemplates::RegisterAll();
    registeredFor = table;
}
