#include <array>
#include <cstring>
#include <string>

#include "fuzz/FuzzInput.h"
#include "tables/GameTableManager.h"

namespace {

// The table files a downloaded tables bundle holds; the input fills one of them, the others are missing,
// so that each run parses only what the fuzzer wrote.
constexpr std::array kTableFiles = {
    "config_BE.csv",
    "config_FE.csv",
    "text_en.csv",
    "text_server_en.csv",
    "font.csv",
    "text_filter_all.csv",
    "uiprefab.csv",
    "systemEffect.csv",
    "systemEffectTiming.csv",
    "effectDirection.csv",
    "magic.csv",
    "card.csv",
    "cardFilter.csv",
    "randomStat.csv",
    "codex.csv",
    "collection.csv",
    "toolTip.csv",
    "sound.csv",
    "soundPlayer.csv",
    "effect.csv",
    "item.csv",
    "cardPack.csv",
    "randomGroupKeyFind.csv",
    "random.csv",
    "quest.csv",
    "tier.csv",
    "rankReward.csv",
    "stageMode.csv",
    "stage.csv",
    "deck.csv",
    "difficulty.csv",
    "tutorialBE.csv",
    "contents.csv",
    "contents_tutorial.csv",
    "shop.csv",
    "randomSync.csv",
};

std::string gTablePath;
std::string gTableText;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    GameTableManager::Instance().SetBundleTextSource([](std::string_view path) -> std::optional<std::string> {
        if (path == gTablePath)
            return gTableText;
        return std::nullopt;
    });
    return 0;
}

// The table store's bundle pass over one downloaded table (the first byte picks which), then lookups of the
// rows it may have made, by keys from the next four bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5)
        return 0;
    gTablePath = std::string("tables/") + kTableFiles[data[0] % kTableFiles.size()];
    std::int32_t key = 0;
    std::memcpy(&key, data + 1, sizeof key);
    gTableText.assign(fuzz::AsText(data + 5, size - 5));
    GameTableManager& tables = GameTableManager::Instance();
    tables.LoadBundleTablesNow("en");
    (void)GameTableManager::GetText(key);
    (void)tables.FindRow<CardTable>(key);
    (void)tables.FindRow<ShopTable>(key);
    (void)tables.FindRow<StageTable>(key);
    (void)tables.FindRow<QuestTable>(key);
    (void)tables.FindRow<ItemTable>(key);
    (void)tables.FindRow<TierTable>(key);
    // Each run frees what it read: a run that leaves more allocations than it frees costs libFuzzer a leak
    // check of the whole process.
    tables.ClearPatchData();
    return 0;
}
