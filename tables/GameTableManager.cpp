/*
 * Loads the game's tables and answers queries on them. The resources pass reads the built-in
 * tables; the bundle pass drops the patch tables and reads them anew from the content bundles.
 * Both passes are lists of steps that run either one per frame in a coroutine or all at once.
 * Wrapping steps derive indexes such as card records, random groups and shop tabs from the loaded
 * tables, so they have to follow the AddTable calls they depend on. Queries then go to an index or
 * straight to a table.
 */
#include "tables/GameTableManager.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "tables/CardFilterTable.h"
#include "tables/CardInfoTooltipTable.h"
#include "tables/CodexTable.h"
#include "tables/CollectionTable.h"
#include "tables/ContentsTable.h"
#include "tables/ContentsTutorialTable.h"
#include "tables/EffectDirectionTable.h"
#include "tables/EffectTable.h"
#include "tables/FilterTable.h"
#include "tables/RandomSyncTable.h"
#include "tables/RankRewardTable.h"
#include "tables/ResourceFontTable.h"
#include "tables/SoundPlayerTable.h"
#include "tables/WordFilter.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace {
// Splits the text ids in GetText: 100000000 and above are looked up in ResourceTextTable, 99999999
// and below in TextTable.
constexpr std::int32_t kFirstBuiltInTextId = 100000000;
}  // namespace

// --- sources ---

std::optional<std::string> GameTableManager::ReadBundleText(std::string_view path) const {
    // The bundle tables come only from the content bundles, through the source the patch installs.
    return mBundleSource ? mBundleSource(path) : std::nullopt;
}

std::optional<std::string> GameTableManager::ReadBuiltInText(std::string_view path) const {
    // An installed source replaces the resources entirely: when it finds nothing, its empty answer
    // is returned without trying the built-in resources.
    if (mBuiltInSource)
        return mBuiltInSource(path);
    return TextAssetSources::BuiltInResources()(path);
}

// The bound has to be positive, since a range from 0 up to 0 holds no number to draw;
// GetOtherDeckTable checks for an empty list first.
std::int32_t GameTableManager::RandomBelow(std::int32_t maxExclusive) {
    return engine::Random::Range(0, maxExclusive);
}

std::int64_t GameTableManager::RandomBelow64(std::int64_t maxExclusive) {
    // The value is 2147483648, the first bound that no longer fits std::int32_t. The sum is done
    // in 64 bits because adding 1 to the 32-bit maximum would overflow.
    constexpr std::int64_t kInt32Bound = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    if (maxExclusive < kInt32Bound)
        return RandomBelow(static_cast<std::int32_t>(maxExclusive));
    // Beyond 32 bits: 60 random bits folded into the range; the modulo bias is negligible for any
    // table that fits in memory.
    constexpr int kHalfBits = 30;
    // Two draws of 30 bits each stay within the 32-bit range of the generator: 1 << 30 fits an
    // int, 1 << 31 would not.
    const std::int64_t high = engine::Random::Range(0, 1 << kHalfBits);
    const std::int64_t low = engine::Random::Range(0, 1 << kHalfBits);
    // The high half moves up 30 bits, so the halves do not overlap. With a bound of 3000000000,
    // high 3 and low 0 give 3221225472, which the remainder folds to 221225472.
    return ((high << kHalfBits) | low) % maxExclusive;
}

// --- tables ---

GameTableManager::TableKey GameTableManager::NextTableKey() {
    // The counter is atomic, so callers on different threads still get distinct keys, counting up
    // from 0.
    static std::atomic<TableKey> next{0};
    return next++;
}

// Empties the holders of patch tables but leaves their slots in place, so the positions of the
// other tables do not shift. The derived indexes are not touched here; their wrapping steps in the
// bundle pass renew them.
void GameTableManager::ClearPatchData() {
    for (auto& holder : mTables) {
        if (holder && holder->isPatchData)
            holder.reset();
    }
}

// --- load passes ---

std::vector<std::function<void()>> GameTableManager::ResourcesPassSteps(const std::string& languageCode) {
    // The steps capture the language code by value because they run after this method has
    // returned. The empty last step loads nothing, but costs the coroutine one more frame: five
    // steps, five waits.
    return {
        [this, languageCode] {
            LoadBuiltInConfigurationTable();
            LoadBuiltInTextTable(languageCode);
        },
        [this] { AddTableFromResources<ResourceSoundData>("sound.csv"); },
        [this] { AddTableFromResources<ResourceUIPrefabTable>("uiprefab.csv"); },
        [this] { AddTableFromResources<EuropeTable>("europe.csv"); },
        [] {},
    };
}

// The order matters inside the steps as well as between them: the patch tables are dropped before
// the first bundle table is added, and each wrapping call follows its tables. Clearing later in
// the list would discard tables that were just loaded.
std::vector<std::function<void()>> GameTableManager::BundlePassSteps(const std::string& languageCode) {
    return {
        [this] {
            ClearPatchData();
            LoadConfigurationTableFromBundle();
        },
        [this, languageCode] { LoadLocailTable(languageCode); },
        [this] { LoadUIPrefabTable(); },
        [this] { LoadCardTable(); },
        [this] { LoadSoundTable(); },
        [this] { LoadEffectTable(); },
        [this] { LoadItemTable(); },
        [this] {
            // These six small loads share one step and therefore one frame when the pass runs as a
            // coroutine.
            LoadQuestTable();
            LoadTierTable();
            LoadStageTable();
            LoadTutorialTable();
            LoadContentsTable();
            LoadShopTable();
        },
        [this] { LoadRandomSyncTable(); },
    };
}

// The language code is taken by value: a coroutine outlives the call that starts it, and a
// reference could dangle after the first wait. The step list lives in the loop, and so in the
// coroutine frame, until the last step is done.
engine::Routine GameTableManager::LoadResourcesTables(std::string languageCode) {
    for (const auto& step : ResourcesPassSteps(languageCode)) {
        step();
        co_await engine::NextFrame{};
    }
}

// Tables appear step by step over nine frames, so a query made between two steps can meet tables
// that are not loaded yet or indexes not yet rebuilt.
engine::Routine GameTableManager::LoadBundleTables(std::string languageCode) {
    for (const auto& step : BundlePassSteps(languageCode)) {
        step();
        co_await engine::NextFrame{};
    }
}

// Runs the same steps as the coroutine without giving up the frame, so the resources tables are
// loaded when it returns.
void GameTableManager::LoadResourcesTablesNow(const std::string& languageCode) {
    for (const auto& step : ResourcesPassSteps(languageCode))
        step();
}

void GameTableManager::LoadBundleTablesNow(const std::string& languageCode) {
    for (const auto& step : BundlePassSteps(languageCode))
        step();
}

void GameTableManager::LoadBuiltInConfigurationTable() {
    mBuiltInConf = ConverterRowColumnFromReosurce<BuiltInConfiguration>("config_account.csv");
}

void GameTableManager::LoadConfigurationTableFromBundle() {
    mSystemConf = ConverterRowColumnFromBundle<BEConfiguration>("config_BE.csv");
    // Has to come after the assignment above, so that it works with the newly read mSystemConf.
    KeepLiveSystemConf();
    mContentsConf = ConverterRowColumnFromBundle<FEConfiguration>("config_FE.csv");
}

// The code is mapped first, so any language other than "kr" reads text_system_en.csv.
void GameTableManager::LoadBuiltInTextTable(const std::string& languageCode) {
    AddTableFromResources<ResourceTextTable>("text_system_" + TextLanguageCode(languageCode) + ".csv");
}

// Both files load under the row type TextTable, so GetText reaches client and server texts through
// one lookup by id. For "kr" they are text_kr.csv and text_server_kr.csv.
void GameTableManager::LoadTextTables(const std::string& languageCode) {
    const std::string code = TextLanguageCode(languageCode);
    AddTable<TextTable>("text_" + code + ".csv");
    AddTable<TextTable>("text_server_" + code + ".csv");
}

void GameTableManager::ReloadTextTables(const std::string& languageCode) {
    // Removing first keeps rows of the previous language from staying behind. ResourceTextTable is
    // not part of the reload, so the built-in texts keep the language of the resources pass.
    RemoveTable<TextTable>();
    LoadTextTables(languageCode);
}

void GameTableManager::LoadLocalilFontTable() {
    AddTable<ResourceFontTable>("font.csv");
}

void GameTableManager::LoadFilterTables() {
    AddTable<FilterTable>("text_filter_all.csv");
}

void GameTableManager::LoadLocailTable(const std::string& languageCode) {
    LoadTextTables(languageCode);
    LoadLocalilFontTable();
    LoadFilterTables();
}

void GameTableManager::LoadUIPrefabTable() {
    AddTable<UIPrefabTable>("uiprefab.csv");
    // The rebuild also takes ResourceUIPrefabTable, which the resources pass loads; that pass
    // should therefore run before the bundle pass.
    PreLoadingDataWrpping();
}

void GameTableManager::LoadCardTable() {
    AddTable<SystemEffectTable>("systemEffect.csv");
    AddTable<systemEffectTimingTable>("systemEffectTiming.csv");
    AddTable<EffectDirectionTable>("effectDirection.csv");
    AddTable<MagicTable>("magic.csv");
    AddTable<CardTable>("card.csv");
    AddTable<CardFilterTable>("cardFilter.csv");
    AddTable<RandomStatTable>("randomStat.csv");
    AddTable<CodexTable>("codex.csv");
    AddTable<CollectionTable>("collection.csv");
    AddTable<CardInfoTooltipTable>("toolTip.csv");
    // Card records combine the card, magic, system effect and effect timing tables, so all four
    // are added before this call.
    CardTableWrapping();
    RandomStatTableWrapping();
}

void GameTableManager::LoadSoundTable() {
    AddTable<SoundData>("sound.csv");
    AddTable<SoundPlayerTable>("soundPlayer.csv");
}

void GameTableManager::LoadEffectTable() {
    AddTable<EffectTable>("effect.csv");
}

void GameTableManager::LoadItemTable() {
    AddTable<ItemTable>("item.csv");
    AddTable<CardPackTable>("cardPack.csv");
    AddTable<RandomGroupKeyFindTable>("randomGroupKeyFind.csv");
    AddTable<RandomTable>("random.csv");
    // The three wrapping calls read the tables added above; moved ahead of them, they would work
    // from missing or earlier data.
    RandomGroupKeyFindTableWrapping();
    RandomTableWrapping();
    CardPackWrapping();
}

void GameTableManager::LoadQuestTable() {
    AddTable<QuestTable>("quest.csv");
    WrapperQuestTable();
}

void GameTableManager::LoadTierTable() {
    AddTable<TierTable>("tier.csv");
    AddTable<RankRewardTable>("rankReward.csv");
    RankRewardTableWrapping();
}

void GameTableManager::LoadStageTable() {
    AddTable<StageModeTable>("stageMode.csv");
    AddTable<StageTable>("stage.csv");
    AddTable<StageDeckTable>("deck.csv");
    AddTable<StageDifficultyTable>("difficulty.csv");
    WrapperStageTable();
}

void GameTableManager::LoadTutorialTable() {
    AddTable<TutorialBETable>("tutorialBE.csv");
    WrapperTutorialTable();
}

void GameTableManager::LoadContentsTable() {
    AddTable<ContentsTable>("contents.csv");
    // Copies the values for the current mConnectDomainType, which therefore has to be set before
    // this step runs.
    ContentsTableWrapping();
    AddTable<ContentsTutorialTable>("contents_tutorial.csv");
    ContentsTutorialTableWrapping();
}

void GameTableManager::LoadShopTable() {
    AddTable<ShopTable>("shop.csv");
    // Consults the purchase counts through BuyAllShopItem, so a source for them should be in place
    // before the shop is loaded.
    ShopTableWrapping();
}

void GameTableManager::LoadRandomSyncTable() {
    AddTable<RandomSyncTable>("randomSync.csv");
}

// --- configuration ---

std::int32_t GameTableManager::WebRequestTimeOut() const {
    // A non-zero override wins over the configuration, without a check of its sign.
    if (mConfigurationWebRequestTimeOut != 0)
        return mConfigurationWebRequestTimeOut;
    // A configuration that is absent, or holds 0 or less, falls through to the default of 5
    // seconds.
    if (mContentsConf && mContentsConf->webRequestTimeOut > 0)
        return mContentsConf->webRequestTimeOut;
    return 5;
}

std::int32_t GameTableManager::PlatformWebRequestTimeOut() const {
    if (!mContentsConf)
        return 8;
    // The configured time is capped at 10 seconds: 6 stays 6 and 30 becomes 10, while 0 or a
    // negative value gives the default of 8.
    if (mContentsConf->platformTimeOut > 0)
        return std::min(mContentsConf->platformTimeOut, 10);
    return 8;
}

// --- texts and names ---

std::string GameTableManager::GetText(std::int32_t index) {
    // The method is static and goes through the shared instance, which lets GetCardDesc pass it on
    // as a plain function pointer.
    const GameTableManager& store = Instance();
    if (index >= kFirstBuiltInTextId) {
        const auto row = store.FindNullableData<ResourceTextTable>(index);
        return row ? row->text : std::string();
    }
    // An unknown id gives an empty string, the same as a row whose text is empty.
    const auto row = store.FindNullableData<TextTable>(index);
    return row ? row->text : std::string();
}

// The comparison is exact and case-sensitive: "kr" stays "kr", while "KR", "jp" and an empty code
// all become "en".
std::string GameTableManager::TextLanguageCode(std::string_view languageCode) {
    return languageCode == "kr" ? "kr" : "en";
}

bool GameTableManager::ContainsFilter(std::string_view sentence, std::string& sOutFilterMessage) const {
    return WordFilter::ContainsFilter(FindTable<FilterTable>(), sentence, sOutFilterMessage);
}

bool GameTableManager::CheckingSpecialText(std::string_view txt) {
    return WordFilter::CheckingSpecialText(txt);
}

bool GameTableManager::CheckingEmoji(std::string_view txt) {
    return WordFilter::CheckingEmoji(txt);
}

// --- cards ---

void GameTableManager::CardTableWrapping() {
    mCardRecords.Rebuild({FindTable<CardTable>(), FindTable<MagicTable>(), FindTable<SystemEffectTable>(),
                          FindTable<systemEffectTimingTable>()});
}

std::string GameTableManager::GetCardDesc(std::int64_t index) const {
    // The card index receives the text lookup and the filter table as arguments, so descriptions
    // are made with the texts loaded at the time of the call.
    return mCardRecords.GetCardDesc(index, &GameTableManager::GetText, FindTable<CardFilterTable>());
}

std::int32_t GameTableManager::GetCardFilterValue(std::int32_t filterIndex) const {
    return CardRecordIndex::GetCardFilterValue(filterIndex, FindTable<CardFilterTable>());
}

// --- weighted random groups, items, card packs and shop ---

void GameTableManager::RandomStatTableWrapping() {
    mRandomStatGroups.Rebuild(FindTable<RandomStatTable>());
}

void GameTableManager::RandomGroupKeyFindTableWrapping() {
    mRandomGroupKeyFindGroups.Rebuild(FindTable<RandomGroupKeyFindTable>());
}

void GameTableManager::RandomTableWrapping() {
    mRandomGroups.Rebuild(FindTable<RandomTable>());
}

void GameTableManager::CardPackWrapping() {
    const Table<CardPackTable>* packs = FindTable<CardPackTable>();
    // Without a card pack table the method returns before the clear, so the list keeps its present
    // content.
    if (packs == nullptr)
        return;
    // Clearing first keeps a second load from appending every pack again; the new list follows the
    // iteration order of the table.
    mCardPackList.clear();
    for (const auto& [key, pack] : *packs)
        mCardPackList.push_back(pack);
}

void GameTableManager::ShopTableWrapping() {
    // The index gets the sold-out test as a function, which keeps the purchase counts themselves
    // out of it. The lambda captures this, so it must not be called after the manager is gone.
    mShopTabs.Rebuild(FindTable<ShopTable>(),
                      [this](const ShopTable& product) { return BuyAllShopItem(product); });
}

std::optional<std::vector<RandomStatTable>> GameTableManager::GetRandomStatGroupAvailableItem(
    std::int32_t group) const {
    return mRandomStatGroups.AvailableItems(group);
}

std::optional<std::vector<RandomGroupKeyFindTable>> GameTableManager::GetRandomGroupKeyFindGroupAvailableItem(
    std::int32_t group) const {
    return mRandomGroupKeyFindGroups.AvailableItems(group);
}

std::optional<std::vector<RandomTable>> GameTableManager::GetRandomGroupAvailableItem(
    std::int32_t group) const {
    return mRandomGroups.AvailableItems(group);
}

std::optional<RandomStatTable> GameTableManager::GetRandomStat(std::int32_t group) const {
    // The 64-bit generator is handed over as the source of random numbers, so a draw is not
    // limited to bounds that fit 32 bits.
    return mRandomStatGroups.Draw(group, &GameTableManager::RandomBelow64);
}

std::optional<RandomGroupKeyFindTable> GameTableManager::GetRandomGroupKeyFindGacha(
    std::int32_t group) const {
    return mRandomGroupKeyFindGroups.Draw(group, &GameTableManager::RandomBelow64);
}

std::optional<RandomTable> GameTableManager::GetRandomGacha(std::int32_t group) const {
    return mRandomGroups.Draw(group, &GameTableManager::RandomBelow64);
}

void GameTableManager::GetRandomMinMaxValue(std::int32_t group, float& min, float& max) const {
    // Both outputs are set before any exit, so an unknown or empty group yields 0 and 0, never the
    // caller's old values.
    min = 0;
    max = 0;
    const auto rows = mRandomStatGroups.AvailableItems(group);
    // The empty check protects the dereferences below: minmax_element on an empty range returns
    // the end iterator twice.
    if (!rows || rows->empty())
        return;
    // One pass finds both ends of the group by value: rows with 3, 7 and 5 give a minimum of 3 and
    // a maximum of 7. Weights play no part here.
    const auto [low, high] = std::minmax_element(
        rows->begin(), rows->end(),
        [](const RandomStatTable& a, const RandomStatTable& b) { return a.value < b.value; });
    min = static_cast<float>(low->value);
    max = static_cast<float>(high->value);
}

std::optional<ItemTable> GameTableManager::GetItemTable(std::int32_t index) const {
    return FindNullableData<ItemTable>(index);
}

std::optional<CardPackTable> GameTableManager::GetCardPackTable(std::int32_t index) const {
    return FindNullableData<CardPackTable>(index);
}

const std::vector<ShopTable>& GameTableManager::GetTabShopTableList(std::int32_t tab) const {
    // The result is a reference, so callers should not hold it across a reload of the shop.
    return mShopTabs.GetTabShopTableList(tab);
}

std::optional<ShopTable> GameTableManager::GetTabShopTable(std::int32_t tab, std::int32_t shopId) const {
    return mShopTabs.GetTabShopTable(tab, shopId);
}

bool GameTableManager::BuyAllShopItem(const ShopTable& table) const {
    // Without a source of purchase counts no product counts as bought out.
    if (!mPurchaseCount)
        return false;
    const std::optional<std::int32_t> count = mPurchaseCount(table.index);
    // An unknown count also means not bought out. With a limit of 3, a count of 2 gives false, and
    // 3 or more gives true.
    return count && *count >= table.limitCount;
}

// --- quests ---

void GameTableManager::WrapperQuestTable() {
    mQuests.Rebuild(FindTable<QuestTable>());
}

std::optional<QuestTable> GameTableManager::GetQuestData(std::int32_t type, std::int32_t index) const {
    return mQuests.GetQuestData(type, index);
}

std::optional<QuestTable> GameTableManager::GetQuestOnceGroupFirstData(std::int32_t group) const {
    return mQuests.GetQuestOnceGroupFirstData(group);
}

std::optional<QuestTable> GameTableManager::GetQuestOnceGroupNextData(std::int32_t group,
                                                                      std::int32_t questIndex) const {
    return mQuests.GetQuestOnceGroupNextData(group, questIndex);
}

// --- stages, decks and tiers ---

void GameTableManager::WrapperStageTable() {
    mStages.Rebuild(FindTable<StageTable>());
}

std::optional<StageModeTable> GameTableManager::GetStageModeTable(std::int32_t stageMode) const {
    const Table<StageModeTable>* modes = FindTable<StageModeTable>();
    if (modes == nullptr)
        return std::nullopt;
    // The search compares the stageMode member, not the row key, so it walks the table and answers
    // the first match.
    for (const auto& [key, mode] : *modes) {
        if (static_cast<std::int32_t>(mode.stageMode) == stageMode)
            return mode;
    }
    return std::nullopt;
}

const StageDeckTable* GameTableManager::GetMyDeckTable(std::int32_t stageIndex) const {
    const StageTable* stage = FindRow<StageTable>(stageIndex);
    // A deckUser of 0 or less means the stage gives the player no deck. A null result can also
    // mean that the stage or the deck row does not exist.
    if (!stage || stage->deckUser < 1)
        return nullptr;
    return FindRow<StageDeckTable>(stage->deckUser);
}

const StageDeckTable* GameTableManager::GetOtherDeckTable(std::int32_t stageIndex) const {
    const StageTable* stage = FindRow<StageTable>(stageIndex);
    // An empty list has to stop here, because RandomBelow needs a positive bound and there would
    // be no element to pick.
    if (!stage || stage->deckAiList.empty())
        return nullptr;
    // Each call draws anew, so two calls for the same stage can return different decks. A caller
    // that needs one opponent deck throughout a battle has to keep the result.
    const std::int32_t pick = RandomBelow(static_cast<std::int32_t>(stage->deckAiList.size()));
    return FindRow<StageDeckTable>(stage->deckAiList[static_cast<std::size_t>(pick)]);
}

std::optional<StageDifficultyTable> GameTableManager::GetStageDifficultyTableByGrade(
    std::int32_t myTotalGrade, std::int32_t otherTotalGrade) const {
    const Table<StageDifficultyTable>* bands = FindTable<StageDifficultyTable>();
    if (bands == nullptr)
        return std::nullopt;
    // The gap is signed and seen from the player: 120 against 150 gives -30, while 150 against 120
    // gives 30.
    const std::int32_t gap = myTotalGrade - otherTotalGrade;
    for (const auto& [key, band] : *bands) {
        // Both ends belong to the band, so a gap of -30 matches a band from -30 to -10. If bands
        // overlap or share an end, the first in table order wins.
        if (band.gapMin <= gap && gap <= band.gapMax)
            return band;
    }
    return std::nullopt;
}

void GameTableManager::RankRewardTableWrapping() {
    // Rank rewards are the part of the tier data that is indexed; the point queries below are
    // handed the tier table on each call.
    mTiers.RebuildRankRewards(FindTable<RankRewardTable>());
}

std::optional<TierTable> GameTableManager::GetCurrentTierTableByPoint(std::int32_t arenaPoint) const {
    return TierIndex::GetCurrentTierTableByPoint(FindTable<TierTable>(), arenaPoint);
}

// Gives a pointer to the row where GetCurrentTierTableByPoint gives a copy; the pointer should not
// be kept across a reload of the tier table.
const TierTable* GameTableManager::FindCurrentTierByPoint(std::int32_t arenaPoint) const {
    return TierIndex::FindCurrentTier(FindTable<TierTable>(), arenaPoint);
}

std::optional<TierTable> GameTableManager::GetNextTierTable(std::int32_t arenaPoint) const {
    return TierIndex::GetNextTierTable(FindTable<TierTable>(), arenaPoint);
}

std::int32_t GameTableManager::GetHighTierIndex() const {
    return TierIndex::GetHighTierIndex(FindTable<TierTable>());
}

std::optional<TierTable> GameTableManager::GetHighTierTable() const {
    // Works in two steps: the highest tier's index is determined first, then used as the key of an
    // ordinary row lookup, which answers nullopt if no such row exists.
    return FindNullableData<TierTable>(GetHighTierIndex());
}

float GameTableManager::GetTierLevelUpPercentGauge(std::int32_t arenaPoint) const {
    return TierIndex::GetTierLevelUpPercentGauge(FindTable<TierTable>(), arenaPoint);
}

const std::vector<RankRewardTable>* GameTableManager::GetSeasonRewardList(std::int32_t seasonId) const {
    return mTiers.GetSeasonRewardList(seasonId);
}

std::optional<RankRewardTable> GameTableManager::GetSeasonRewardByRanking(std::int32_t seasonId,
                                                                          std::int32_t ranking) const {
    return mTiers.GetSeasonRewardByRanking(seasonId, ranking);
}

// --- tutorial steps, content switches, window templates ---

void GameTableManager::WrapperTutorialTable() {
    mTutorialSteps.Rebuild(FindTable<TutorialBETable>());
}

const TutorialStepIndex::StepMap* GameTableManager::GetTutorialBEStageData(std::int32_t stageIndex) const {
    return mTutorialSteps.GetTutorialBEStageData(stageIndex);
}

void GameTableManager::ContentsTableWrapping() {
    // The domain is read at this moment, so a later change of mConnectDomainType needs this call
    // and the tutorial one again.
    mContents.RebuildContents(FindTable<ContentsTable>(), mConnectDomainType);
}

void GameTableManager::ContentsTutorialTableWrapping() {
    mContents.RebuildTutorials(FindTable<ContentsTutorialTable>(), mConnectDomainType);
}

std::int32_t GameTableManager::GetContentsWappingTableValue(ContentsType type) const {
    return mContents.GetContentsWappingTableValue(type);
}

std::int32_t GameTableManager::GetContentsTutorialWappingTableValue(std::int32_t tutorialIndex) const {
    return mContents.GetContentsTutorialWappingTableValue(tutorialIndex);
}

void GameTableManager::PreLoadingDataWrpping() {
    // Takes the bundle table and the built-in table together, so a reload of either calls for
    // another rebuild.
    mUIPrefabs.Rebuild(FindTable<UIPrefabTable>(), FindTable<ResourceUIPrefabTable>());
}

const UIPrefabIndex::PrefabList* GameTableManager::GetUIPreLoadingData(PreLoadType preLoad) const {
    return mUIPrefabs.GetUIPreLoadingData(preLoad);
}

std::shared_ptr<const iUIPrefab> GameTableManager::GetPrefabData(std::int32_t index) const {
    // Looks the index up in the two tables passed here and not in mUIPrefabs, so it does not
    // depend on PreLoadingDataWrpping having run.
    return UIPrefabIndex::GetPrefabData(index, FindTable<UIPrefabTable>(),
                                        FindTable<ResourceUIPrefabTable>());
}

std::optional<GoodsShowWidgetTable> GameTableManager::GetWidgetSwitchTable(
    const std::string& prefabName) const {
    return mUIPrefabs.GetWidgetSwitchTable(prefabName);
}
