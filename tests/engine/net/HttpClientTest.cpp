/*
 * Tests the HTTP client against a local server that the whole suite shares. Send only starts a
 * request; its completion runs while the client is polled, so most tests go through Fetch, which
 * sends one request and polls until none is active. Control messages make the server delay or
 * redirect a class of requests, and the tests then check which outcome, status, body and error the
 * client reports.
 */
#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/support/net/LoopbackListener.h"
#include "tests/support/net/NodeServer.h"
#include "tests/support/net/WebServerSuite.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackListener;
using testing::NodeServer;

// Bounds each request that Get builds as well as the polling for it.
constexpr auto kDeadline = 5s;

class HttpClientTest : public engine::testing::WebServerSuite {
protected:


    // Polls as a frame loop would until every request has completed, within the deadline.
    void PollUntilIdle() {
        const auto end = std::chrono::steady_clock::now() + kDeadline;
        // A completion may send another request, which counts as active in turn, so a chain of
        // requests is waited for to its end. Waiting for activity before each poll keeps the loop
        // from spinning.
        while (mClient.GetActiveCount() > 0 && std::chrono::steady_clock::now() < end) {
            mClient.WaitForActivity(10ms);
            mClient.Poll();
        }
        ASSERT_EQ(mClient.GetActiveCount(), 0u) << "requests still running at the deadline";
    }

    // The completion writes to a local, which is sound because PollUntilIdle runs it before this
    // method returns.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> received;
        mClient.Send(std::move(request), [&](const HttpResponse& response) { received = response; });
        PollUntilIdle();
        return received.value_or(HttpResponse{HttpOutcome::NetworkError, 0, {}, "<no completion>"});
    }

    // Sets only the URL and the timeout; tests change the method, headers, body or limits on the
    // returned request.
    static HttpRequest Get(std::string path) {
        HttpRequest request;
        request.url = sServer->HttpUrl(path);
        request.timeout = kDeadline;
        return request;
    }

    // New for each test, unlike the server, so requests left over from one test are not counted in
    // the next.
    HttpClient mClient;
};

TEST_F(HttpClientTest, GetReturnsStatusAndBody) {
    const HttpResponse response = Fetch(Get("/time"));
    ASSERT_EQ(response.outcome, HttpOutcome::Completed) << response.error;
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_FALSE(response.IsError());
    EXPECT_GT(std::stoll(response.body), 1'600'000'000LL);
}

TEST_F(HttpClientTest, PostSendsHeadersAndBody) {
    HttpRequest request = Get("/echo");
    request.method = HttpMethod::Post;
    request.headers = {{"Content-Type", "application/x-test"}};
    // The length is given because the text holds a zero byte: 6 + 1 + 4 = 11. Without it the
    // string would end after "binary".
    request.body = std::string("binary\0body", 11);
    const HttpResponse response = Fetch(request);
    ASSERT_EQ(response.outcome, HttpOutcome::Completed) << response.error;
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body, request.body);
}

TEST_F(HttpClientTest, HeadReachesWithoutBody) {
    HttpRequest request = Get("/reachability");
    request.method = HttpMethod::Head;
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.IsError());
}

TEST_F(HttpClientTest, MissingPageIsAnHttpError) {
    const HttpResponse response = Fetch(Get("/no/such/page"));
    // An answer with an error status still counts as completed; only IsHttpError tells it from a
    // success.
    EXPECT_EQ(response.outcome, HttpOutcome::Completed);
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_TRUE(response.IsHttpError());
    EXPECT_FALSE(response.IsNetworkError());
}

TEST_F(HttpClientTest, SlowReplyTimesOut) {
    // The delay applies to the class that /time belongs to. Its 3000 ms are far beyond the
    // request's 200 ms, so the timeout comes first with room to spare on a slow machine.
    ASSERT_TRUE(sServer->Control(R"({"fault":"delay","class":"time","ms":3000})"));
    HttpRequest request = Get("/time");
    request.timeout = 200ms;
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(response.error, HttpClient::kTimeoutError);
    EXPECT_TRUE(response.IsError());
}

struct SizeCase {
    const char* name;
    const char* path;
    // 0 does not refuse everything: the last case takes a body of 100,000 bytes with it.
    std::size_t limit;
    HttpOutcome outcome;
};

// The first base brings the server and Fetch, the second brings GetParam.
class HttpSizeLimitTest : public HttpClientTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(HttpSizeLimitTest, AppliesToAnnouncedAndChunkedBodies) {
    HttpRequest request = Get(GetParam().path);
    request.maxResponseBytes = GetParam().limit;
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.outcome, GetParam().outcome) << response.error;
    if (GetParam().outcome == HttpOutcome::Completed) {
        EXPECT_EQ(response.body.size(), 100'000u);
    } else {
        // No partial body is handed over, even for a chunked reply that was under way when it
        // passed the limit.
        EXPECT_TRUE(response.body.empty());
    }
}

// The limit is inclusive: 100,000 bytes pass a limit of 100,000 and fail one of 99,999. A chunked
// reply announces no total, so its size shows only as the bytes are counted.
INSTANTIATE_TEST_SUITE_P(
    Limits, HttpSizeLimitTest,
    ::testing::Values(SizeCase{"WithinLimit", "/bytes/100000", 100'000, HttpOutcome::Completed},
                      SizeCase{"AnnouncedTooLarge", "/bytes/100000", 99'999, HttpOutcome::TooLarge},
                      SizeCase{"ChunkedTooLarge", "/bytes/100000?chunked=1", 50'000, HttpOutcome::TooLarge},
                      SizeCase{"ChunkedWithinLimit", "/bytes/100000?chunked=1", 0, HttpOutcome::Completed}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ManyRequestsRunAtOnceAndCancelledOnesNeverComplete) {
    constexpr int kRequests = 24;
    std::vector<int> completed;
    std::vector<HttpRequestId> ids;
    for (int i = 0; i < kRequests; ++i) {
        // Each request asks for a different size, 1000 to 1023 bytes, so a body delivered to the
        // wrong completion is noticed.
        ids.push_back(mClient.Send(Get("/bytes/" + std::to_string(1000 + i)),
                                   [&completed, i](const HttpResponse& response) {
                                       EXPECT_EQ(response.body.size(), static_cast<std::size_t>(1000 + i));
                                       completed.push_back(i);
                                   }));
    }
    // Cancelled before the first poll, so its completion must not run and 23 of the 24 remain. The
    // second call finds nothing left to cancel and returns false.
    EXPECT_TRUE(mClient.Cancel(ids[5]));
    EXPECT_FALSE(mClient.Cancel(ids[5]));
    PollUntilIdle();
    EXPECT_EQ(completed.size(), static_cast<std::size_t>(kRequests - 1));
    EXPECT_EQ(std::count(completed.begin(), completed.end(), 5), 0);
}

TEST_F(HttpClientTest, CompletionMaySendTheNextRequest) {
    std::optional<HttpResponse> second;
    // The inner Send happens while Poll is running this completion, so the client must accept new
    // requests at that point. One PollUntilIdle covers both.
    mClient.Send(Get("/time"), [&](const HttpResponse&) {
        mClient.Send(Get("/reachability"), [&](const HttpResponse& response) { second = response; });
    });
    PollUntilIdle();
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->body, "OK");
}

// Only a redirect to the same scheme, host and port is followed; any other is refused with a log line,
// before the other server is asked anything.
TEST_F(HttpClientTest, RedirectsAreFollowedToTheSameServerOnly) {
    std::vector<std::string> warnings;
    // The sink is shared by the whole program and this one refers to a local, so the previous sink
    // is put back at the end of the test.
    const Debug::Sink previous = Debug::SetSink([&](const LogEntry& entry) {
        if (entry.type == LogType::Warning) {
            warnings.push_back(entry.message);
        }
    });
    const std::string port = std::to_string(sServer->Port("http"));
    struct Case {
        std::string location;
        bool followed;
    };
    // Each refused location differs from the server's own in one part: the host name, the port or
    // the scheme.
    const Case cases[] = {
        {sServer->HttpUrl("/reachability"), true},
        {"/reachability", true},                               // relative: the same server
        {"http://localhost:" + port + "/reachability", false},  // the same socket by another name
        {"http://127.0.0.1:" + std::to_string(LoopbackListener::ClosedPort()) + "/reachability", false},
        {"https://127.0.0.1:" + port + "/reachability", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        warnings.clear();
        // Only the time class is redirected, so /reachability answers with its own OK and not with
        // a further redirect.
        ASSERT_TRUE(sServer->Control(R"({"fault":"redirect","class":"time","location":")" + c.location + R"("})"));
        // The query is there for the last check below: the log line about a refusal must not
        // repeat it.
        const HttpResponse response = Fetch(Get("/time?token=secret"));
        if (c.followed) {
            EXPECT_EQ(response.outcome, HttpOutcome::Completed);
            EXPECT_EQ(response.statusCode, 200);
            EXPECT_EQ(response.body, "OK");
            EXPECT_TRUE(warnings.empty());
        } else {
            EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
            EXPECT_EQ(response.error, "redirect to another server refused");
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("refused"), std::string::npos);
            EXPECT_EQ(warnings[0].find("secret"), std::string::npos) << warnings[0];
        }
    }
    Debug::SetSink(previous);
}

TEST_F(HttpClientTest, FailuresArriveInPollAsNetworkErrors) {
    bool called = false;
    // A scheme the client does not accept is still reported through the completion, so callers
    // have one path for failures. The status stays 0 because no server answered.
    HttpRequest otherScheme;
    otherScheme.url = "file:///etc/hostname";
    mClient.Send(otherScheme, [&](const HttpResponse& response) {
        called = true;
        EXPECT_TRUE(response.IsNetworkError());
        EXPECT_EQ(response.statusCode, 0);
    });
    EXPECT_FALSE(called);  // not from inside Send
    PollUntilIdle();
    EXPECT_TRUE(called);

    HttpRequest forged = Get("/time");
    // The line break inside the value would start a second header of its own, so the request has
    // to fail.
    forged.headers = {{"X-Name", "value\r\nX-Forged: 1"}};
    EXPECT_EQ(Fetch(forged).outcome, HttpOutcome::NetworkError);

    HttpRequest refused;
    // Nothing listens on this port, so the connection itself fails and the error text is all a
    // caller has to go on.
    refused.url = "http://127.0.0.1:" + std::to_string(LoopbackListener::ClosedPort()) + "/time";
    const HttpResponse response = Fetch(refused);
    EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
    EXPECT_FALSE(response.error.empty());
}

}  // namespace
}  // namespace engine
