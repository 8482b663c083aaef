/*
 * Runs the chat translator against a local Node server and checks its callbacks, its count of
 * requests in flight and where it will send its key; a second fixture checks the translation cache
 * file. Requests advance only while PollUntil polls the shared HTTP client, so a test sends, looks
 * at the count, then polls until it is zero. The server and the environment variable must carry
 * the same key, which SetUp arranges.
 */
#include "services/ChatTranslator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "engine/net/HttpClient.h"
#include "services/TranslationCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/net/NodeServer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Gives 32 hexadecimal digits, new for each test, so finding the key in a log line can only mean
// that this test's translator wrote it there.
std::string RandomKey() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device entropy;
    std::string key;
    for (int i = 0; i < 32; ++i)
        key += kHex[entropy() % 16];
    return key;
}

class ChatTranslatorTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The key must exist before the server starts, since it is passed on the command line and
        // the server compares requests with it.
        key = RandomKey();
        // The content stand-in stands in for the translation service as well.
        server = engine::testing::NodeServer::Start(
            "content_server.js", {"--root", publisherTree.Path().string(), "--translate-key", key,
                                  "--translate-region", "koreacentral"});
        ::setenv(TranslatorSettings::kKeyVariable, key.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv(TranslatorSettings::kKeyVariable);
        // The environment belongs to the whole process, so the key is removed before the next test
        // can see it.
        EngineFixture::TearDown();
    }

    ChatTranslator Translator(std::string endpoint) {
        std::optional<TranslatorSettings> settings =
            TranslatorSettings::FromEnvironment(std::move(endpoint), "koreacentral");
        // A function that returns a value cannot use ASSERT; gtest reports the exception as a
        // failure of the test instead.
        if (!settings)
            throw std::runtime_error("no translator key in the environment");
        return ChatTranslator(std::move(*settings), http);
    }
    // Polls the client as the frame loop does, for at most five seconds.
    bool PollUntil(const std::function<bool()>& done) {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        while (!done() && Clock::now() < deadline) {
            http.WaitForActivity(std::chrono::milliseconds(20));
            http.Poll();
        }
        // Asks once more, so an answer that arrived in the last poll before the deadline still
        // counts.
        return done();
    }

    std::string key;
    engine::testing::TemporaryFolder publisherTree;
    std::unique_ptr<engine::testing::NodeServer> server;
    // One client carries the requests of all translators a test makes, so polling it moves them
    // all along. Being declared after the server, it is destroyed before it.
    engine::HttpClient http;
};

TEST_F(ChatTranslatorTest, EachTranslationOfTheReplyReachesTheCallbackInOrder) {
    ChatTranslator translator = Translator(server->HttpUrl(""));
    std::vector<std::string> heard;
    const auto record = [&](const std::string& text) { heard.push_back(text); };
    translator.RequestTranslate("twice", "en", record);
    translator.RequestTranslate("", "en", record);  // nothing to send
    // The empty text takes no slot, and "twice" is one request although its reply holds two
    // translations.
    EXPECT_EQ(translator.GetTranslatingCount(), 1);
    ASSERT_TRUE(PollUntil([&] { return translator.GetTranslatingCount() == 0; }));
    translator.RequestTranslate("안녕", "en", record);
    ASSERT_TRUE(PollUntil([&] { return translator.GetTranslatingCount() == 0; }));
    EXPECT_EQ(heard, (std::vector<std::string>{"en:one", "en:two", "en:안녕"}));
    for (const auto& entry : Log().Entries())
        EXPECT_EQ(entry.message.find(key), std::string::npos) << entry.message;
}

TEST_F(ChatTranslatorTest, FailuresEndQuietlyAndFreeTheirSlot) {
    int calls = 0;
    const auto count = [&](const std::string&) { ++calls; };
    ChatTranslator translator = Translator(server->HttpUrl(""));
    translator.RequestTranslate("fail", "en", count);
    // Built by hand because the helper fixes the region; the server was started for "koreacentral"
    // and turns this request down.
    ChatTranslator wrongRegion(TranslatorSettings{server->HttpUrl(""), "elsewhere", key}, http);
    wrongRegion.RequestTranslate("hello", "en", count);
    // Loopback port 1, where no server is expected to listen, stands for a connection that cannot
    // be made at all.
    ChatTranslator refused = Translator("http://127.0.0.1:1");
    refused.RequestTranslate("hello", "en", count);
    ASSERT_TRUE(PollUntil([&] {
        return translator.GetTranslatingCount() + wrongRegion.GetTranslatingCount() +
                   refused.GetTranslatingCount() ==
               0;
    }));
    EXPECT_EQ(calls, 0);
}

TEST_F(ChatTranslatorTest, TheKeyTravelsOnlyOverHttpsOrToLoopback) {
    ChatTranslator clear = Translator("http://translator.example");
    clear.RequestTranslate("hello", "en", [](const std::string&) {});
    EXPECT_EQ(clear.GetTranslatingCount(), 0);
    // The client has no request open either, so the text and key were stopped before sending, not
    // merely left out of the count.
    EXPECT_EQ(http.GetActiveCount(), 0u);
    EXPECT_TRUE(Log().Contains(engine::LogType::Warning, "not https"));

    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_TRUE((TranslatorSettings{"https://translator.example", "r", "k"}.IsSafeEndpoint()));
    // This host merely begins with the loopback address, so a comparison of prefixes would wrongly
    // let it through.
    EXPECT_FALSE((TranslatorSettings{"http://127.0.0.1.example", "r", "k"}.IsSafeEndpoint()));
}

TEST_F(ChatTranslatorTest, ThreeRequestsInFlightMakeItUnavailableButAFourthIsStillSent) {
    ChatTranslator translator = Translator(server->HttpUrl(""));
    for (int i = 0; i < 4; ++i) {
        // Nothing is polled inside the loop, so no request can finish: with 0, 1 and 2 in flight
        // the translator is available, with 3 it is not, yet the call below still sends and the
        // count reaches 4.
        EXPECT_EQ(translator.IsAvailableTranslate(), i < 3);
        translator.RequestTranslate("hello", "en", [](const std::string&) {});
    }
    EXPECT_EQ(translator.GetTranslatingCount(), 4);
    ASSERT_TRUE(PollUntil([&] { return translator.GetTranslatingCount() == 0; }));
}

class TranslationCacheTest : public engine::testing::EngineFixture {
protected:
    // A fixed time in seconds, handed to every call, so the results do not depend on the clock of
    // the machine.
    static constexpr std::int64_t kNow = 1'800'000'000;
    static constexpr std::int64_t kDay = 24 * 60 * 60;
    std::filesystem::path File() const { return DataDir() / "translator.json"; }
};

TEST_F(TranslationCacheTest, ASaveKeepsThirtyDaysForTheLanguageItWasWrittenFor) {
    TranslationCache cache(File());
    // Thirty days are 2,592,000 seconds; this message is one second older and is dropped by the
    // save, while the one of 29 days stays.
    cache.SetTranslatedMsg("old", "gone", kNow - 30 * kDay - 1);
    cache.SetTranslatedMsg("recent", "kept", kNow - 29 * kDay);
    cache.SetTranslatedMsg("recent", "second answer", kNow);
    EXPECT_EQ(cache.GetTranslatedMsg("recent"), "kept") << "the first translation stays";
    cache.SaveTranslatedMessage("en", kNow);
    // Saving also empties the memory, so whatever is found after the next load came from the file.
    EXPECT_EQ(cache.Size(), 0u);

    cache.LoadTranslatedMessage("en");
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.GetTranslatedMsg("recent"), "kept");
    EXPECT_EQ(cache.GetTranslatedMsg("old"), "");

    cache.LoadTranslatedMessage("es");
    // Loading for another language also drops the message that was in memory, since the size was 1
    // just before.
    EXPECT_EQ(cache.Size(), 0u) << "written for another language";
}

TEST_F(TranslationCacheTest, ATinyOrDamagedFileLoadsNothing) {
    TranslationCache cache(File());
    cache.SetTranslatedMsg("a", "b", kNow);
    cache.SaveTranslatedMessage("en", kNow);
    for (const char* text : {"{}", "{\"a\":", "[1,2,3]"}) {
        // The temporary stream is destroyed at the end of the statement, which writes out and
        // closes the file before it is loaded.
        std::ofstream(File()) << text;
        cache.LoadTranslatedMessage("en");
        EXPECT_EQ(cache.Size(), 0u) << text;
    }
}

}  // namespace
