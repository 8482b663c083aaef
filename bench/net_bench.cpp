// The cost of the request envelope per request: stamping and encoding a signed purchase request, and
// decoding a reply of a card list, each as the bytes and base64 text that travel; and a full card-list
// reply decoded and written into the player's state, which must fit well within a frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/codec/Base64.h"
#include "net/CardData.h"
#include "net/CardPacketBodies.h"
#include "net/RQShopBuyBasePacketBody.h"
#include "net/RSPacket.h"
#include "net/WebExtensions.h"
#include "shell/UserManager.h"

namespace {

// Answers with constants, the time included, so every iteration stamps the same data and no clock
// is read inside the measure.
struct BenchContext final : PacketContext {
    int64_t GetUserKey() const override { return 100001; }
    std::string GetSessionId() const override { return "session-7f3a9c1d"; }
    std::string GetAppVersion() const override { return "0.1.0"; }
    int64_t GetCurrentTimeMilliseconds() const override { return 1767052800123; }
    std::string GetShopSigningKey() const override { return "k9Xq2Lm7v"; }
};

struct RSCardListBody : PacketBody {
    std::vector<WebCardData> cards;
};

}  // namespace

template <>
struct engine::codec::Fields<RSCardListBody> {
    // Tells the codec which members this body carries; it must stand before the first packet with
    // this body is serialized.
    static constexpr auto kFields = std::make_tuple(engine::codec::Field("cards", &RSCardListBody::cards));
};

namespace {

RQBShopBuyPacketBody PurchaseBody() {
    RQBShopBuyPacketBody body;
    body.store = 1;
    body.productId = 5001;
    body.storeId = "store.pack.5001";
    // By far the longest field of the body, so its length weighs on both the encoding and the
    // base64 step.
    body.receipt = std::string(256, 'r');
    body.orderId = "order-20261230-0001";
    body.purchases = {{5001, 20261230, 2, 1, false}, {5002, 20261229, 1, 0, true}};
    return body;
}

void BM_EncodeSignedRequest(benchmark::State& state) {
    const BenchContext context;
    const RQBShopBuyPacketBody body = PurchaseBody();
    for (auto _ : state) {
        // A new packet for each iteration, as one is made for each request; the body is shared,
        // since only the stamping and encoding are of interest.
        RQPacket<RQBShopBuyPacketBody> packet;
        WebExtensions::SetRQPacketData(packet, body, true, context);
        std::string text = engine::codec::Base64::Encode(WebExtensions::ToSerialize(packet));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_EncodeSignedRequest);

std::string CardListReply(int cards) {
    RSPacket<RSCardListBody> reply;
    reply.syncId = "12345";
    // The body is optional and starts empty, so it has to be created before cards are added to it.
    reply.body.emplace();
    for (int i = 0; i < cards; ++i) {
        WebCardData card;
        card.mCardSN = 1000000 + i;
        // Indices repeat after 300 cards, so card 300 has index 1001 again, while serials stay
        // unique.
        card.mIndex = 1001 + i % 300;
        card.mAtk = i % 10;
        card.mHP = i % 12;
        card.mPrice = 100;
        reply.body->cards.push_back(card);
    }
    return engine::codec::Base64::Encode(WebExtensions::ToSerialize(reply));
}

void BM_DecodeReply(benchmark::State& state) {
    const std::string text = CardListReply(static_cast<int>(state.range(0)));
    // Both stages are timed, text to bytes and bytes to packet, along with the release of what
    // they allocate.
    for (auto _ : state) {
        const std::optional<engine::codec::Bytes> bytes = engine::codec::Base64::Decode(text);
        std::optional<RSPacket<RSCardListBody>> reply =
            WebExtensions::OnResponsePacket<RSCardListBody>(*bytes);
        benchmark::DoNotOptimize(reply);
    }
    state.SetLabel(std::to_string(text.size()) + " base64 chars");
}
// Two sizes separate the fixed cost of the envelope from the cost of a card: the difference
// between the two times divided by 99.
BENCHMARK(BM_DecodeReply)->Arg(1)->Arg(100);

void BM_DecodeRequestEnvelopeOnly(benchmark::State& state) {
    const BenchContext context;
    RQPacket<RQBShopBuyPacketBody> packet;
    WebExtensions::SetRQPacketData(packet, PurchaseBody(), true, context);
    const engine::codec::Bytes bytes = WebExtensions::ToSerialize(packet);
    for (auto _ : state) {
        // Reads the packet with the plain base body in place of the purchase body it was written
        // with, so the purchase's fields are not turned into typed members. The input is raw
        // bytes, without the base64 step.
        std::optional<RQPacket<PacketBody>> envelope = WebExtensions::OnRequestPacket<PacketBody>(bytes);
        benchmark::DoNotOptimize(envelope);
    }
}
BENCHMARK(BM_DecodeRequestEnvelopeOnly);

// A large account: 2,000 cards, 10 decks of 30 and 2,000 collection entries.
std::string FullCardListReply() {
    RSPacket<RSGetAllCardListPacketBody> reply;
    reply.syncId = "12345";
    RSGetAllCardListPacketBody& body = reply.body.emplace();
    // All three sets are optional and must be present, even if empty, because the benchmark below
    // dereferences each of them.
    body.cards.emplace();
    body.decks.emplace();
    body.collectionDatas.emplace();
    constexpr int kCards = 2000;
    for (int i = 0; i < kCards; ++i) {
        WebCardData card;
        card.mCardSN = 1000000 + i;
        // Here indices do not repeat: they run from 1001 to 3000, and each has its own collection
        // entry.
        card.mIndex = 1001 + i;
        card.mAtk = i % 10;
        card.mHP = i % 12;
        body.cards->push_back(card);
        body.collectionDatas->push_back(CollectionData{1001 + i});
    }
    for (int deck = 0; deck < 10; ++deck) {
        UserCardDeckData record;
        record.mDeckKey = deck + 1;
        record.mDeckName = "Deck " + std::to_string(deck + 1);
        for (int slot = 0; slot < 30; ++slot) {
            // Deck 0 holds serials 1000000 to 1000029 and deck 9 holds 1000270 to 1000299. All of
            // them belong to cards made above, and no card is in two decks.
            record.mDeckCardList.push_back(1000000 + deck * 30 + slot);
        }
        body.decks->push_back(record);
    }
    return engine::codec::Base64::Encode(WebExtensions::ToSerialize(reply));
}

// What the card-list reply handler does on code 0: decode the envelope, then replace each carried set.
void BM_ApplyFullCardListReply(benchmark::State& state) {
    const std::string text = FullCardListReply();
    // The same player is kept through the loop, so from the second iteration on the cost includes
    // replacing the 2,000 cards already there.
    UserManager& player = UserManager::Instance();
    for (auto _ : state) {
        const std::optional<engine::codec::Bytes> bytes = engine::codec::Base64::Decode(text);
        const std::optional<RSPacket<RSGetAllCardListPacketBody>> reply =
            WebExtensions::OnResponsePacket<RSGetAllCardListPacketBody>(*bytes);
        const RSGetAllCardListPacketBody& body = *reply->body;
        // The pointers lead into the reply itself, which must live until the call returns. It is
        // destroyed at the end of the iteration, and that is timed too.
        player.SetRefreshCardData(&*body.cards, &*body.decks, &*body.collectionDatas);
        benchmark::DoNotOptimize(player.mUserData.mUserCards.Datas.size());
    }
    state.SetLabel(std::to_string(text.size()) + " base64 chars");
}
BENCHMARK(BM_ApplyFullCardListReply)->Unit(benchmark::kMillisecond);

}  // namespace
