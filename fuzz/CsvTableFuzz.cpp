#include "fuzz/FuzzInput.h"
#include "tables/CSVReader.h"
#include "tables/CardTable.h"
#include "tables/ConfigurationData.h"
#include "tables/RandomTable.h"
#include "tables/TextTable.h"
#include "tables/TierIndex.h"
#include "tables/TierTable.h"
#include "tables/WeightedRandomGroups.h"

#include <cmath>
#include <limits>

namespace {

// Every group drawn at its far end, where a wrong total shows.
void DrawEveryGroup(const Table<RandomTable>& table) {
    WeightedRandomGroups<RandomTable> groups;
    groups.Rebuild(&table);
    for (const auto& [group, rows] : groups.Groups()) {
        const auto drawn = groups.Draw(group, [](std::int64_t maxExclusive) { return maxExclusive - 1; });
        fuzz::Require(drawn.has_value(), "a group with rows draws one");
    }
}

void GaugeEveryTier(const Table<TierTable>& tiers) {
    for (const auto& [key, tier] : tiers) {
        for (const std::int32_t point : {tier.wpMin, tier.wpMax, std::numeric_limits<std::int32_t>::max()}) {
            fuzz::Require(std::isfinite(TierIndex::GetTierLevelUpPercentGauge(&tiers, point)),
                          "a gauge is a number");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

// One table file, as a bundle or a built-in file (the first byte picks which kind of rows it is read as, so
// each run parses its input once), then fed to the indexes that compute over the rows.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::AsText(data + 1, size - 1);
    switch (data[0] % 6) {
        case 0:
            (void)CSVReader::Read<CardTable>(text);
            break;
        case 1:
            (void)CSVReader::Read<ConfigurationData>(text);
            break;
        case 2:
            (void)CSVReader::ReadFromResource<ResourceTextTable>(text, "tables/text");
            break;
        case 3:
            (void)CSVReader::ReadFromResource<CardTable>(text, "tables/card");
            break;
        case 4:
            DrawEveryGroup(CSVReader::Read<RandomTable>(text));
            break;
        default:
            GaugeEveryTier(CSVReader::Read<TierTable>(text));
            break;
    }
    return 0;
}
