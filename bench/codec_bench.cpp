// Costs of the codecs on the request path: a reply record through MessagePack, its base64 text, a
// request signature.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "engine/codec/HmacSha256.h"
#include "engine/codec/MessagePack.h"

namespace {

// MakePage fills this record by position, so a member added or moved here has to be matched there.
struct RankEntry {
    int mRank = 0;
    std::int64_t mUserKey = 0;
    std::string mName;
    int mTierPoint = 0;
};

struct RankPage {
    int mSeasonID = 0;
    std::int64_t mSeasonEndTime = 0;
    std::vector<RankEntry> mlRankData;
};

}  // namespace

template <>
struct engine::codec::Fields<RankEntry> {
    // Each key is paired by hand with a member; the compiler does not compare the two names. The
    // specialization must stand before the first use of the codec on this type, and outside the
    // unnamed namespace, which is closed above for that reason.
    static constexpr auto kFields =
        std::make_tuple(Field("mRank", &RankEntry::mRank), Field("mUserKey", &RankEntry::mUserKey),
                        Field("mName", &RankEntry::mName), Field("mTierPoint", &RankEntry::mTierPoint));
};

template <>
struct engine::codec::Fields<RankPage> {
    static constexpr auto kFields = std::make_tuple(Field("mSeasonID", &RankPage::mSeasonID),
                                                    Field("mSeasonEndTime", &RankPage::mSeasonEndTime),
                                                    Field("mlRankData", &RankPage::mlRankData));
};

namespace {

// The content is fixed: ranks 1 to 100, tier points falling from 2500 to 2401, names player0 to
// player99. All benchmarks of the page therefore work on the same record.
RankPage MakePage() {
    RankPage page{12, 1767052800, {}};
    for (int i = 0; i < 100; ++i) {
        page.mlRankData.push_back({i + 1, 1000000 + i, "player" + std::to_string(i), 2500 - i});
    }
    return page;
}

void BM_PackRankPage(benchmark::State& state) {
    const RankPage page = MakePage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::codec::Pack(page));
    }
}
BENCHMARK(BM_PackRankPage);

void BM_UnpackRankPage(benchmark::State& state) {
    const engine::codec::Bytes bytes = engine::codec::Pack(MakePage());
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::codec::Unpack<RankPage>(bytes));
    }
    // Total bytes read over all iterations, from which the library reports a rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_UnpackRankPage);

void BM_Base64DecodeRankPage(benchmark::State& state) {
    const std::string text = engine::codec::Base64::Encode(engine::codec::Pack(MakePage()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::codec::Base64::Decode(text));
    }
    // Counts the characters of text taken in, not the bytes that come out. Base64 has four
    // characters for three bytes, so this rate is not directly comparable with that of unpacking.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Base64DecodeRankPage);

// Times the hash and its base64 text together, on a short fixed key and message.
void BM_SignPurchase(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::codec::HmacSha256Base64("signing", "1000042.1001"));
    }
}
BENCHMARK(BM_SignPurchase);

}  // namespace
