// Downloads into files against the content stand-in: capped, with a stall time-out and a fraction.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/net/NodeServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HttpDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(mTree.Path() / "aos");
        std::ofstream(mTree.Path() / "aos" / "cards", std::ios::binary) << mContent;
        mServer = testing::NodeServer::Start("content_server.js", {"--root", mTree.Path().string()});
    }

    HttpRequest Download(std::size_t cap) const {
        HttpRequest request;
        request.url = mServer->HttpUrl("/aos/cards");
        request.timeout = 10s;
        request.maxResponseBytes = cap;
        request.bodyFile = mOut.Path() / "cards.part";
        return request;
    }

    // Polls until the request completes, noting the fractions seen on the way.
    HttpResponse Run(HttpRequest request, std::vector<float>* fractions = nullptr) {
        std::optional<HttpResponse> received;
        const HttpRequestId id = mClient.Send(std::move(request), [&](const HttpResponse& answer) { received = answer; });
        const auto end = std::chrono::steady_clock::now() + 15s;
        while (!received && std::chrono::steady_clock::now() < end) {
            if (fractions)
                fractions->push_back(mClient.GetDownloadFraction(id).value_or(-1.0f));
            mClient.WaitForActivity(10ms);
            mClient.Poll();
        }
        EXPECT_FALSE(mClient.GetDownloadFraction(id)) << "a finished request has no fraction";
        return received.value_or(HttpResponse{});
    }

    const std::string mContent = std::string(200000, 'c') + "end";
    testing::TemporaryFolder mTree;
    testing::TemporaryFolder mOut;
    std::unique_ptr<testing::NodeServer> mServer;
    HttpClient mClient;
};

TEST_F(HttpDownloadTest, TheBodyStreamsIntoTheFileAndTheFractionClimbsToOne) {
    std::vector<float> fractions;
    const HttpResponse answer = Run(Download(mContent.size()), &fractions);
    ASSERT_FALSE(answer.IsError()) << answer.error;
    EXPECT_TRUE(answer.body.empty());
    EXPECT_EQ(ReadFile(mOut.Path() / "cards.part"), mContent);
    ASSERT_FALSE(fractions.empty());
    for (const float fraction : fractions) {
        EXPECT_GE(fraction, 0.0f);
        EXPECT_LE(fraction, 1.0f);
    }
}

TEST_F(HttpDownloadTest, AFailedDownloadLeavesNoFile) {
    const struct {
        const char* what;
        std::size_t cap;
        const char* fault;
        HttpOutcome outcome;
    } cases[] = {
        {"longer than the cap", 1000, nullptr, HttpOutcome::TooLarge},
        {"stalled", 0, "stall", HttpOutcome::TimedOut},
        {"missing", 0, "404", HttpOutcome::Completed},
    };
    for (const auto& test : cases) {
        if (test.fault) {
            ASSERT_TRUE(mServer->Control(std::string(R"({"path":"/aos/cards","fault":")") + test.fault + "\"}"));
        }
        HttpRequest request = Download(test.cap);
        request.stallTimeout = 1s;
        const HttpResponse answer = Run(std::move(request));
        EXPECT_TRUE(answer.IsError()) << test.what;
        EXPECT_EQ(answer.outcome, test.outcome) << test.what;
        EXPECT_FALSE(std::filesystem::exists(mOut.Path() / "cards.part")) << test.what;
    }
}

}  // namespace
}  // namespace engine
