#pragma once

#include "tables/CardFilterTable.h"
#include "tables/CardTable.h"
#include "tables/CardWappingTable.h"
#include "tables/MagicTable.h"
#include "tables/OrderedMap.h"
#include "tables/SystemEffectTable.h"
#include "tables/Table.h"
#include "tables/systemEffectTimingTable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The joined card records: every card row with its magic row's targeting and its effect slots as
// effect records, built once per load and answered by card index.
class CardRecordIndex {
public:
    struct Sources {
        const Table<CardTable>* cards = nullptr;
        const Table<MagicTable>* magic = nullptr;
        const Table<SystemEffectTable>* effects = nullptr;
        const Table<systemEffectTimingTable>* timings = nullptr;
    };
    using TextLookup = std::function<std::string(std::int32_t textId)>;

    static constexpr float kDefaultEffectDelay = 0.5f;

    // CardTableWrapping: a card without its magic row is logged and gets no record.
    void Rebuild(const Sources& sources);

    static CardWappingTable SkillEffectDataParser(const MagicTable& magic, const CardTable& card,
                                                  const Sources& sources);
    static void AddSubToolTipInfoList(std::vector<std::int32_t>& list, std::int32_t toolTipIndex);

    const CardWappingTable* Find(std::int64_t cardIndex) const { return mRecords.Find(cardIndex); }
    const OrderedMap<std::int64_t, CardWappingTable>& Records() const { return mRecords; }

    // The card's description format filled with its effect values; "String Error - <id>" when the
    // format does not fit.
    std::string GetCardDesc(std::int64_t cardIndex, const TextLookup& getText,
                            const Table<CardFilterTable>* filters) const;
    static std::int32_t GetCardFilterValue(std::int32_t filterIndex, const Table<CardFilterTable>* filters);

private:
    OrderedMap<std::int64_t, CardWappingTable> mRecords;
};
