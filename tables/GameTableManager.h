#pragma once

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"
#include "tables/BEConfiguration.h"
#include "tables/BuiltInConfiguration.h"
#include "tables/CSVReader.h"
#include "tables/CardPackTable.h"
#include "tables/CardRecordIndex.h"
#include "tables/ConfigurationConverter.h"
#include "tables/ConfigurationData.h"
#include "tables/ContentsSwitchIndex.h"
#include "tables/EuropeTable.h"
#include "tables/FEConfiguration.h"
#include "tables/ItemTable.h"
#include "tables/QuestIndex.h"
#include "tables/RandomGroupKeyFindTable.h"
#include "tables/RandomStatTable.h"
#include "tables/RandomTable.h"
#include "tables/ShopTabIndex.h"
#include "tables/SoundData.h"
#include "tables/StageDeckTable.h"
#include "tables/StageDifficultyTable.h"
#include "tables/StageIndex.h"
#include "tables/StageModeTable.h"
#include "tables/Table.h"
#include "tables/TextAssetSource.h"
#include "tables/TextTable.h"
#include "tables/TierIndex.h"
#include "tables/TutorialStepIndex.h"
#include "tables/UIPrefabIndex.h"
#include "tables/WeightedRandomGroups.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

// The one store of static game data: a table per row type (rows by 32-bit key, in first-read order),
// the derived indexes built over them and the configuration records. Main thread only.
class GameTableManager : public GameCore::Pattern::Singleton<GameTableManager> {
public:
    using PurchaseCountLookup = std::function<std::optional<std::int32_t>(std::int32_t productId)>;

    GameTableManager() {
        sLive = this;
        KeepLiveSystemConf();
    }
    ~GameTableManager() {
        sLive = nullptr;
        sLiveSystemConf = &sNoSystemConf;
    }
    GameTableManager(const GameTableManager&) = delete;
    GameTableManager& operator=(const GameTableManager&) = delete;

    // The store if it exists, without creating it: a plain load, where IsInstance and Instance each check
    // the instance's guard. The battle reads rows on every action.
    static const GameTableManager* Live() { return sLive; }
    // The live store's battle constants; the default record (every field 0) without a store or before they
    // are loaded. Never null. The battle reads them on every action, through this very pointer.
    static constexpr const BEConfiguration* const& LiveSystemConf() { return sLiveSystemConf; }

    // --- where the texts come from and what the loads depend on ---
    // The downloaded tables bundle; by default the folder "bundles" of the engine's resources.
    void SetBundleTextSource(TextAssetSource source) { mBundleSource = std::move(source); }
    // The built-in text assets; by default the engine's resources.
    void SetBuiltInTextSource(TextAssetSource source) { mBuiltInSource = std::move(source); }
    // The server domain and request time-out of the configuration asset.
    void SetConnectDomainType(ContentsSwitchIndex::Domain domain) { mConnectDomainType = domain; }
    void SetConfigurationWebRequestTimeOut(std::int32_t seconds) {
        mConfigurationWebRequestTimeOut = seconds;
    }
    // The player's purchase count per shop product, for the sold-out order of the shop tabs.
    void SetPurchaseCountLookup(PurchaseCountLookup lookup) { mPurchaseCount = std::move(lookup); }

    void Initialize() {}

    // --- tables ---
    template <class T>
    bool AddTable(std::string_view fileName);
    template <class T>
    bool AddTableFromResources(std::string_view fileName);
    // Drops every downloaded table; the built-in ones stay.
    void ClearPatchData();
    template <class T>
    static constexpr bool IsPatchData() {
        return !(std::is_same_v<T, ResourceSoundData> || std::is_same_v<T, ResourceTextTable> ||
                 std::is_same_v<T, ResourceUIPrefabTable> || std::is_same_v<T, EuropeTable>);
    }

    // The type's table, or none. The table belongs to the store: hold it only within the call, since a
    // bundle pass drops and rebuilds the downloaded tables. Row lookups hand out copies.
    template <class T>
    const Table<T>* FindTable() const;
    template <class T>
    bool FindData(std::int32_t index, T& gameData) const;
    template <class T>
    std::optional<T> FindNullableData(std::int32_t index) const;
    // As FindData and FindNullableData, without creating the store when it does not exist yet.
    template <class T>
    static bool GetData(std::int32_t index, T& gameData);
    template <class T>
    static std::optional<T> GetNullableData(std::int32_t index);
    // The stored row, null when missing (or with no store): for hot paths that must not copy it.
    template <class T>
    const T* FindRow(std::int32_t index) const;
    template <class T>
    static const T* GetRow(std::int32_t index);

    // --- load passes: one step per frame; the Now forms run every step at once ---
    // The language code of the text files is "kr" for Korean and "en" for every other language.
    engine::Routine LoadResourcesTables(std::string languageCode = "en");
    engine::Routine LoadBundleTables(std::string languageCode = "en");
    void LoadResourcesTablesNow(const std::string& languageCode = "en");
    void LoadBundleTablesNow(const std::string& languageCode = "en");

    void LoadBuiltInConfigurationTable();
    void LoadConfigurationTableFromBundle();
    template <class T>
    std::optional<T> ConverterRowColumnFromBundle(std::string_view tableName);
    template <class T>
    std::optional<T> ConverterRowColumnFromReosurce(std::string_view tableName);
    template <class T>
    T ConverterRowColumn();

    void LoadBuiltInTextTable(const std::string& languageCode = "en");
    void LoadTextTables(const std::string& languageCode = "en");
    // Drops the texts of the language read before and reads that language's: across files the first read
    // wins, so a change of language must start from an empty text table.
    void ReloadTextTables(const std::string& languageCode);
    void LoadLocalilFontTable();
    void LoadFilterTables();
    void LoadLocailTable(const std::string& languageCode = "en");
    void LoadUIPrefabTable();
    void LoadCardTable();
    void LoadSoundTable();
    void LoadEffectTable();
    void LoadItemTable();
    void LoadQuestTable();
    void LoadTierTable();
    void LoadStageTable();
    void LoadTutorialTable();
    void LoadContentsTable();
    void LoadShopTable();
    void LoadRandomSyncTable();
    void LoadServerCardCSV() {}

    // --- configuration ---
    const std::optional<BuiltInConfiguration>& BuiltInConf() const { return mBuiltInConf; }
    const std::optional<BEConfiguration>& SystemConf() const { return mSystemConf; }
    const std::optional<FEConfiguration>& ContentsConf() const { return mContentsConf; }
    void SetBuiltInConf(std::optional<BuiltInConfiguration> conf) { mBuiltInConf = std::move(conf); }
    void SetSystemConf(std::optional<BEConfiguration> conf) {
        mSystemConf = std::move(conf);
        KeepLiveSystemConf();
    }
    void SetContentsConf(std::optional<FEConfiguration> conf) { mContentsConf = std::move(conf); }
    std::int32_t WebRequestTimeOut() const;
    std::int32_t PlatformWebRequestTimeOut() const;

    // --- texts and names ---
    // Ids from 100000000 read the built-in texts, lower ids the downloaded ones; "" when missing.
    static std::string GetText(std::int32_t index);
    static std::string TextLanguageCode(std::string_view languageCode);
    bool ContainsFilter(std::string_view sentence, std::string& sOutFilterMessage) const;
    static bool CheckingSpecialText(std::string_view txt);
    static bool CheckingEmoji(std::string_view txt);

    // --- cards ---
    void CardTableWrapping();
    // The stored joined row, null when missing.
    const CardWappingTable* GetCardWappingTable(std::int64_t index) const { return mCardRecords.Find(index); }
    const OrderedMap<std::int64_t, CardWappingTable>& CardWappingTables() const {
        return mCardRecords.Records();
    }
    std::string GetCardDesc(std::int64_t index) const;
    std::int32_t GetCardFilterValue(std::int32_t filterIndex) const;

    // --- weighted random groups, items, card packs and shop ---
    void RandomStatTableWrapping();
    void RandomGroupKeyFindTableWrapping();
    void RandomTableWrapping();
    void CardPackWrapping();
    void ShopTableWrapping();
    std::optional<std::vector<RandomStatTable>> GetRandomStatGroupAvailableItem(std::int32_t group) const;
    std::optional<std::vector<RandomGroupKeyFindTable>> GetRandomGroupKeyFindGroupAvailableItem(
        std::int32_t group) const;
    std::optional<std::vector<RandomTable>> GetRandomGroupAvailableItem(std::int32_t group) const;
    std::optional<RandomStatTable> GetRandomStat(std::int32_t group) const;
    std::optional<RandomGroupKeyFindTable> GetRandomGroupKeyFindGacha(std::int32_t group) const;
    std::optional<RandomTable> GetRandomGacha(std::int32_t group) const;
    void GetRandomMinMaxValue(std::int32_t group, float& min, float& max) const;
    std::optional<ItemTable> GetItemTable(std::int32_t index) const;
    std::optional<CardPackTable> GetCardPackTable(std::int32_t index) const;
    const std::vector<CardPackTable>& CardPackList() const { return mCardPackList; }
    const std::vector<ShopTable>& GetTabShopTableList(std::int32_t tab) const;
    std::optional<ShopTable> GetTabShopTable(std::int32_t tab, std::int32_t shopId) const;
    bool BuyAllShopItem(const ShopTable& table) const;

    // --- quests ---
    void WrapperQuestTable();
    const QuestIndex::QuestMap* GetQuestTable(std::int32_t type) const { return mQuests.GetQuestTable(type); }
    std::optional<QuestTable> GetQuestData(std::int32_t type, std::int32_t index) const;
    std::optional<QuestTable> GetQuestOnceGroupFirstData(std::int32_t group) const;
    std::optional<QuestTable> GetQuestOnceGroupNextData(std::int32_t group, std::int32_t questIndex) const;
    const OrderedMap<std::int32_t, QuestIndex::QuestMap>& AchievementGroupDatas() const {
        return mQuests.AchievementGroupDatas();
    }
    const QuestIndex::QuestMap& ProfileQuest() const { return mQuests.ProfileQuest(); }

    // --- stages, decks and tiers ---
    void WrapperStageTable();
    const StageIndex::StageMap* GetStageTable(std::int32_t stageMode) const {
        return mStages.GetStageTable(stageMode);
    }
    std::int32_t GetModeFirstStageIndex(std::int32_t mode) const {
        return mStages.GetModeFirstStageIndex(mode);
    }
    std::optional<StageModeTable> GetStageModeTable(std::int32_t stageMode) const;
    // The stored deck rows, null when missing.
    const StageDeckTable* GetMyDeckTable(std::int32_t stageIndex) const;
    // The computer's deck, drawn uniformly from the stage's list with the engine's generator.
    const StageDeckTable* GetOtherDeckTable(std::int32_t stageIndex) const;
    std::optional<StageDifficultyTable> GetStageDifficultyTableByGrade(std::int32_t myTotalGrade,
                                                                       std::int32_t otherTotalGrade) const;
    void RankRewardTableWrapping();
    std::optional<TierTable> GetCurrentTierTableByPoint(std::int32_t arenaPoint) const;
    const TierTable* FindCurrentTierByPoint(std::int32_t arenaPoint) const;
    std::optional<TierTable> GetNextTierTable(std::int32_t arenaPoint) const;
    std::int32_t GetHighTierIndex() const;
    std::optional<TierTable> GetHighTierTable() const;
    float GetTierLevelUpPercentGauge(std::int32_t arenaPoint) const;
    const std::vector<RankRewardTable>* GetSeasonRewardList(std::int32_t seasonId) const;
    std::optional<RankRewardTable> GetSeasonRewardByRanking(std::int32_t seasonId,
                                                            std::int32_t ranking) const;

    // --- tutorial steps, content switches, window templates ---
    void WrapperTutorialTable();
    const TutorialStepIndex::StepMap* GetTutorialBEStageData(std::int32_t stageIndex) const;
    void ContentsTableWrapping();
    void ContentsTutorialTableWrapping();
    std::int32_t GetContentsWappingTableValue(ContentsType type) const;
    std::int32_t GetContentsTutorialWappingTableValue(std::int32_t tutorialIndex) const;
    void PreLoadingDataWrpping();
    const UIPrefabIndex::PrefabList* GetUIPreLoadingData(PreLoadType preLoad) const;
    // A copy of the template row: ids below 30000 from the built-in table, the others from the bundle's.
    std::shared_ptr<const iUIPrefab> GetPrefabData(std::int32_t index) const;
    std::optional<GoodsShowWidgetTable> GetWidgetSwitchTable(const std::string& prefabName) const;
    // Effect ids to load in advance while a battle scene loads; no table fills it yet.
    const std::vector<std::int32_t>& PreStageLoading() const { return mPreStageLoading; }

private:
    struct TableHolderBase {
        virtual ~TableHolderBase() = default;
        bool isPatchData = true;
    };
    template <class T>
    struct TableHolder final : TableHolderBase {
        Table<T> table;
    };
    // A small number per row type, handed out on the type's first use: the tables sit in a list by that
    // number, so that a row read finds its table with one index instead of a hash look-up.
    using TableKey = std::size_t;
    static TableKey NextTableKey();
    template <class T>
    static TableKey KeyOf() {
        static const TableKey key = NextTableKey();
        return key;
    }

    template <class T>
    void MergeTable(Table<T>&& rows);
    template <class T>
    void RemoveTable() {
        if (const TableKey key = KeyOf<T>(); key < mTables.size())
            mTables[key].reset();
    }

    std::vector<std::function<void()>> ResourcesPassSteps(const std::string& languageCode);
    std::vector<std::function<void()>> BundlePassSteps(const std::string& languageCode);
    std::optional<std::string> ReadBundleText(std::string_view path) const;
    std::optional<std::string> ReadBuiltInText(std::string_view path) const;
    static std::int32_t RandomBelow(std::int32_t maxExclusive);
    static std::int64_t RandomBelow64(std::int64_t maxExclusive);
    // After every change of the live store's battle constants.
    void KeepLiveSystemConf() {
        if (sLive == this) {
            sLiveSystemConf = mSystemConf ? &*mSystemConf : &sNoSystemConf;
        }
    }

    CardRecordIndex mCardRecords;
    WeightedRandomGroups<RandomStatTable> mRandomStatGroups;
    ContentsSwitchIndex mContents;
    std::vector<std::int32_t> mPreStageLoading;
    static inline const GameTableManager* sLive = nullptr;  // the singleton's instance while it exists
    static inline const BEConfiguration sNoSystemConf{};
    static inline const BEConfiguration* sLiveSystemConf = &sNoSystemConf;
    std::vector<std::unique_ptr<TableHolderBase>> mTables;  // by TableKey, null for a table not loaded
    UIPrefabIndex mUIPrefabs;
    WeightedRandomGroups<RandomGroupKeyFindTable> mRandomGroupKeyFindGroups;
    WeightedRandomGroups<RandomTable> mRandomGroups;
    QuestIndex mQuests;
    ShopTabIndex mShopTabs;
    StageIndex mStages;
    TierIndex mTiers;
    TutorialStepIndex mTutorialSteps;
    std::vector<CardPackTable> mCardPackList;

    std::optional<BuiltInConfiguration> mBuiltInConf;
    std::optional<BEConfiguration> mSystemConf;
    std::optional<FEConfiguration> mContentsConf;

    TextAssetSource mBundleSource;
    TextAssetSource mBuiltInSource;
    ContentsSwitchIndex::Domain mConnectDomainType = ContentsSwitchIndex::Domain::Dev;
    std::int32_t mConfigurationWebRequestTimeOut = 0;
    PurchaseCountLookup mPurchaseCount;
};

template <class T>
void GameTableManager::MergeTable(Table<T>&& rows) {
    const TableKey key = KeyOf<T>();
    if (key >= mTables.size())
        mTables.resize(key + 1);
    auto& slot = mTables[key];
    if (!slot) {
        auto holder = std::make_unique<TableHolder<T>>();
        holder->isPatchData = IsPatchData<T>();
        holder->table = std::move(rows);
        slot = std::move(holder);
        return;
    }
    // Across files of one row type the first file read wins.
    Table<T>& table = static_cast<TableHolder<T>&>(*slot).table;
    for (auto& [key, row] : rows)
        table.TryAdd(key, row);
}

template <class T>
bool GameTableManager::AddTable(std::string_view fileName) {
    const std::optional<std::string> text = ReadBundleText("tables/" + std::string(fileName));
    if (!text)
        return false;
    MergeTable(CSVReader::Read<T>(*text));
    return true;
}

template <class T>
bool GameTableManager::AddTableFromResources(std::string_view fileName) {
    const std::string path = "tables/" + std::string(fileName);
    const std::optional<std::string> text = ReadBuiltInText(path);
    if (!text)
        return false;
    const std::string_view withoutExtension = std::string_view(path).substr(0, path.rfind('.'));
    std::optional<Table<T>> rows = CSVReader::ReadFromResource<T>(*text, withoutExtension);
    if (!rows)
        return false;
    MergeTable(std::move(*rows));
    return true;
}

template <class T>
const Table<T>* GameTableManager::FindTable() const {
    const TableKey key = KeyOf<T>();
    if (key >= mTables.size() || !mTables[key])
        return nullptr;
    return &static_cast<const TableHolder<T>&>(*mTables[key]).table;
}

template <class T>
bool GameTableManager::FindData(std::int32_t index, T& gameData) const {
    const Table<T>* table = FindTable<T>();
    const T* row = table ? table->Find(index) : nullptr;
    gameData = row ? *row : T{};
    return row != nullptr;
}

template <class T>
std::optional<T> GameTableManager::FindNullableData(std::int32_t index) const {
    const T* row = FindRow<T>(index);
    return row ? std::optional<T>(*row) : std::nullopt;
}

template <class T>
const T* GameTableManager::FindRow(std::int32_t index) const {
    const Table<T>* table = FindTable<T>();
    return table ? table->Find(index) : nullptr;
}

template <class T>
const T* GameTableManager::GetRow(std::int32_t index) {
    const GameTableManager* store = Live();
    return store ? store->FindRow<T>(index) : nullptr;
}

template <class T>
bool GameTableManager::GetData(std::int32_t index, T& gameData) {
    if (!IsInstance()) {
        gameData = T{};
        return false;
    }
    return Instance().FindData(index, gameData);
}

template <class T>
std::optional<T> GameTableManager::GetNullableData(std::int32_t index) {
    if (!IsInstance())
        return std::nullopt;
    return Instance().FindNullableData<T>(index);
}

template <class T>
std::optional<T> GameTableManager::ConverterRowColumnFromBundle(std::string_view tableName) {
    if (!AddTable<ConfigurationData>(tableName))
        return std::nullopt;
    return ConverterRowColumn<T>();
}

template <class T>
std::optional<T> GameTableManager::ConverterRowColumnFromReosurce(std::string_view tableName) {
    if (!AddTableFromResources<ConfigurationData>(tableName))
        return std::nullopt;
    return ConverterRowColumn<T>();
}

template <class T>
T GameTableManager::ConverterRowColumn() {
    const Table<ConfigurationData>* rows = FindTable<ConfigurationData>();
    T record = rows ? ConfigurationConverter::ConverterRowColumn<T>(*rows) : T{};
    // The next configuration file is read into a fresh table.
    RemoveTable<ConfigurationData>();
    return record;
}
