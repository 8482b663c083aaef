#pragma once

#include <cstdint>
#include <string>

#include "tables/BEConfiguration.h"
#include "tables/CardWappingTable.h"
#include "tables/StageTable.h"
#include "tables/SystemEffectTable.h"
#include "tables/TableEnums.h"

// The static game data that the battle rules read: joined cards, effect rows, stages, the battle constants
// and texts. The running client reads the table store; a test installs rows of its own.
class BattleTables {
public:
    virtual ~BattleTables() = default;

    // The stored rows, null when missing; valid while the tables stay loaded.
    virtual const CardWappingTable* GetCard(std::int64_t cardIndex) const = 0;
    virtual const SystemEffectTable* GetSystemEffect(SystemEffectType type) const = 0;
    virtual const StageTable* GetStage(std::int32_t stageIndex) const = 0;
    // The default record (every field 0) before the configuration is loaded. Tables of their own return
    // the same record for as long as they are installed.
    virtual const BEConfiguration& GetConfiguration() const = 0;
    // The empty text when missing.
    virtual std::string GetTextById(std::int32_t textId) const = 0;

    static const CardWappingTable* FindCard(std::int64_t cardIndex) { return Current().GetCard(cardIndex); }
    static const SystemEffectTable* FindSystemEffect(SystemEffectType type) {
        return Current().GetSystemEffect(type);
    }
    static const StageTable* FindStage(std::int32_t stageIndex) { return Current().GetStage(stageIndex); }
    static const BEConfiguration& GetSystemConf() { return **sConfiguration; }
    static std::string GetText(std::int32_t textId) { return Current().GetTextById(textId); }

    static const BattleTables& Current() { return *sCurrent; }
    // Returns the previous source; null restores the table store. The caller keeps the object alive.
    static const BattleTables* Install(const BattleTables* tables);

private:
    // The installed source, else the table store; never null. A plain pointer: every rule reads rows.
    static const BattleTables* sCurrent;
    // Where the installed source's configuration is found without a virtual call, as the rules read it on
    // every action: the store's live pointer, else sInstalledConfiguration.
    static const BEConfiguration* const* sConfiguration;
    static const BEConfiguration* sInstalledConfiguration;
};
