// The table load passes over the sample data, and CSV reading throughput on a large generated card
// table next to a baseline that only reads the file and splits it into lines.
#include "tables/CSVReader.h"
#include "tables/CardTable.h"
#include "tables/GameTableManager.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::filesystem::path kDataDir = CLIENT_DATA_DIR;

// A card table of about 50 MB in a temporary file, written once for the whole run.
class GeneratedCardTable {
public:
    // Writes the header, then rows until their bytes reach the target; mBytes leaves the header
    // out. The stream is local, so it is flushed and closed before anyone can read the file.
    GeneratedCardTable() : mPath(std::filesystem::temp_directory_path() / "tables_bench_card.csv") {
        std::ofstream out(mPath, std::ios::binary);
        out << "index,nextGrade,name,img,imgBG,frameUi,imgInGame,imgInGameBG,thumbBG,chip,type,attackRange,"
               "cost,grade,"
               "atk,atkRate,hp,hpRate,speed,prefab,magic,desc,descPassive,baseId,deadFx,collectionId,"
               "gradeMin,gradeMax,"
               "acquirePlace\n";
        std::size_t written = 0;
        for (int index = 1; written < kTargetBytes; ++index) {
            const char* type = index % 3 == 0 ? "magic" : "unit";
            char line[512];
            // The arguments follow the header's 29 columns in order, so a new column needs a
            // change in both. Row 3, for example, gets type magic, attackRange 0, cost 3, grade 3,
            // atk 3, atkRate 0.75 and hp 4.
            const int length = std::snprintf(
                line, sizeof line,
                "%d,%d,%d,art_card_%d,bg_%s,frame_%s,unit_card_%d,chipbg_%s,thumb_%s,chip_card_%d,%s,%d,%d,%"
                "d,%d,%.2f,%d,"
                "%.2f,%d,prefab_card_%d,%d,%d,0,%d,4,%d,1,6,%d\n",
                index, index + 1, 3000000 + index, index, type, type, index, type, type, index, type,
                index % 3, index % 10, index % 7, index % 9, 0.25 * (index % 4), 1 + index % 12, 0.5,
                index % 6, index, 5000 + index, 3100000 + index, index / 6, index % 40, index % 3);
            // snprintf returns the length the full row needs, so using it as the byte count holds
            // only while a row fits in the 512 byte buffer.
            out.write(line, length);
            written += static_cast<std::size_t>(length);
        }
        mBytes = written;
    }
    ~GeneratedCardTable() {
        // The overload with an error code is used so that a failed removal cannot throw out of a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove(mPath, ignored);
    }

    const std::filesystem::path& Path() const { return mPath; }
    std::size_t Bytes() const { return mBytes; }

private:
    static constexpr std::size_t kTargetBytes = 50u * 1024u * 1024u;
    std::filesystem::path mPath;
    std::size_t mBytes = 0;
};

// The file is made on first use, which both callers do before their timed loop, and removed when
// the static is destroyed at exit. The benchmark library may call a function several times to
// settle on an iteration count, and those calls share the file.
const GeneratedCardTable& CardFile() {
    static const GeneratedCardTable file;
    return file;
}

// One read into a string of the file's size, for both the reader and the baseline.
std::string ReadFile(const std::filesystem::path& path) {
    std::string text(std::filesystem::file_size(path), '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

// Uses the same ReadFile and byte count as BM_ReadCardTable, so the difference between the two is
// the cost of turning lines into records.
void BM_ReadAndSplitLinesBaseline(benchmark::State& state) {
    const GeneratedCardTable& file = CardFile();
    for (auto _ : state) {
        std::string text = ReadFile(file.Path());
        std::vector<std::string_view> lines;
        // The views point into text, so text must stay unchanged and alive as long as lines is
        // used; the cleanup below empties lines first.
        CSVReader::ForEachStreamLine(text, [&](std::string_view line) { lines.push_back(line); });
        benchmark::DoNotOptimize(lines.data());
        // Freeing the results is not part of reading.
        state.PauseTiming();
        lines = {};
        text = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Bytes()));
}
BENCHMARK(BM_ReadAndSplitLinesBaseline)->Unit(benchmark::kMillisecond);

void BM_ReadCardTable(benchmark::State& state) {
    const GeneratedCardTable& file = CardFile();
    std::size_t rows = 0;
    for (auto _ : state) {
        std::string text = ReadFile(file.Path());
        Table<CardTable> table = CSVReader::Read<CardTable>(text);
        // Taken before the table is emptied; the last iteration's value becomes the rows counter.
        rows = table.Size();
        benchmark::DoNotOptimize(rows);
        state.PauseTiming();
        table = {};
        text = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Bytes()));
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_ReadCardTable)->Unit(benchmark::kMillisecond);

// Each iteration drops the table store first, so every load starts from nothing. Freeing the
// previous iteration's tables therefore counts towards the time, as does setting the two sources.
void BM_FullSamplePass(benchmark::State& state) {
    for (auto _ : state) {
        GameTableManager::DestroyInstanceForTests();
        GameTableManager& store = GameTableManager::Instance();
        store.SetBuiltInTextSource(TextAssetSources::FromFolder(kDataDir));
        store.SetBundleTextSource(TextAssetSources::FromFolder(kDataDir / "bundles"));
        store.LoadResourcesTablesNow("en");
        store.LoadBundleTablesNow("en");
        benchmark::DoNotOptimize(store.FindTable<CardTable>());
    }
    // The loop leaves the last store loaded; dropping it keeps its tables from staying in memory
    // for whatever runs next.
    GameTableManager::DestroyInstanceForTests();
}
BENCHMARK(BM_FullSamplePass)->Unit(benchmark::kMillisecond);

}  // namespace
