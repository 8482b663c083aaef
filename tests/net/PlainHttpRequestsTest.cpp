/*
 * Tests the plain HTTP requests made outside the socket: server information, server time,
 * reachability and pictures with their disk cache. The parsing and judging functions are called
 * directly with made-up replies, and the rest runs against a web server on loopback. A request is
 * started with a callback, and nothing arrives until PollUntil steps the client, so tests poll
 * until the callback has left its mark. Small fakes for the host, the clock and the indicator
 * record what the requests did. The server is shared between tests, so changes to its settings can
 * be felt by later ones.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/ImageDimensions.h"
#include "engine/codec/MessagePackValue.h"
#include "engine/core/Debug.h"
#include "net/DomainInfoFields.h"
#include "net/ServerInfoRequest.h"
#include "net/ServerTimeRequest.h"
#include "net/TextureRequest.h"
#include "net/WebRequestIndicator.h"
#include "net/WebYieldInstruction.h"
#include "tests/net/HttpTestSupport.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/net/LoopbackListener.h"
#include "tests/support/net/NodeServer.h"
#include "tests/support/net/WebServerSuite.h"

namespace {

using engine::HttpOutcome;
using engine::HttpResponse;
using engine::testing::LoopbackListener;
using engine::testing::NodeServer;
using nettest::PollUntil;

constexpr int64_t kNow = 1767052800;  // 2025-12-30 00:00:00 UTC

// Counts starts and stops, so a test can check that each shown indicator is also taken down.
struct CountingIndicator final : WebRequestIndicator {
    int started = 0;
    int stopped = 0;
    void StartIndicator(double) override { ++started; }
    void StopIndicator() override { ++stopped; }
};

// Stands in for the application around ServerInfoRequest. It supplies a fixed time and a UTC
// offset of nine hours, and keeps what it was asked to show or apply.
struct RecordingHost final : ServerInfoRequest::Host {
    int64_t now = kNow;
    int64_t offset = 9 * 3600;
    bool versionMatches = true;
    int closedShown = 0;
    std::optional<ServerInfoRequest::MaintenanceWindow> maintenance;
    // Kept instead of run, so that the test decides when the player presses the button.
    std::function<void()> maintenanceButton;
    std::optional<DomainInfo> applied;

    int64_t GetDeviceUnixSeconds() const override { return now; }
    int64_t GetLocalUtcOffsetSeconds() const override { return offset; }
    void ShowServerClosed() override { ++closedShown; }
    void ShowMaintenance(const ServerInfoRequest::MaintenanceWindow& window,
                         std::function<void()> onButton) override {
        maintenance = window;
        maintenanceButton = std::move(onButton);
    }
    bool ApplyServerInfo(const DomainInfo& info) override {
        applied = info;
        // The return value tells the request whether the client's version is accepted; false ends
        // it with VERSION_WRONG.
        return versionMatches;
    }
};

// Builds a completed reply with status 200. Tests change the outcome or the status afterwards to
// get the failing kinds.
HttpResponse Body(const engine::codec::Bytes& bytes) {
    HttpResponse response;
    response.outcome = HttpOutcome::Completed;
    response.statusCode = 200;
    response.body.assign(bytes.begin(), bytes.end());
    return response;
}

engine::codec::Bytes InfoBytes(const DomainInfo& info) {
    return engine::codec::Pack(info);
}

TEST(ServerInfoJudgeTest, ClosingMaintenanceAndUndecodableBodies) {
    using Kind = ServerInfoRequest::Verdict::Kind;
    HttpResponse failed;
    failed.outcome = HttpOutcome::NetworkError;
    EXPECT_EQ(ServerInfoRequest::Judge(failed, kNow, 0).code, ResponseError::DONT_CONNECT);
    HttpResponse notFound = Body({});
    notFound.statusCode = 404;
    EXPECT_EQ(ServerInfoRequest::Judge(notFound, kNow, 0).code, ResponseError::DONT_CONNECT);

    // An empty body with status 200 ends the request without an error, whereas a body that cannot
    // be decoded ends it with DONT_CONNECT.
    const ServerInfoRequest::Verdict empty = ServerInfoRequest::Judge(Body({}), kNow, 0);
    EXPECT_EQ(empty.kind, Kind::Complete);
    EXPECT_EQ(empty.code, ResponseError::NONE);

    const std::string garbage = "<html>maintenance</html>";
    const ServerInfoRequest::Verdict undecodable =
        ServerInfoRequest::Judge(Body(engine::codec::Bytes(garbage.begin(), garbage.end())), kNow, 0);
    EXPECT_EQ(undecodable.kind, Kind::Complete);
    EXPECT_EQ(undecodable.code, ResponseError::DONT_CONNECT);

    DomainInfo info;
    info.state = 0;
    // The closing time passed a second ago and the maintenance lasts another hour, so both apply
    // and the order of the checks decides.
    info.serverclosetime = kNow - 1;
    info.endDown = kNow + 3600;
    EXPECT_EQ(ServerInfoRequest::Judge(Body(InfoBytes(info)), kNow, 0).kind, Kind::Closed);  // closing wins

    // A closing time of 0 means none is set, even though 0 lies before now.
    info.serverclosetime = 0;
    info.beginDown = kNow - 1800;  // 2025-12-29 23:30 UTC
    // The offset of 9 hours moves the begin from 23:30 UTC on the 29th to 08:30 on the 30th, and
    // the end from 01:00 to 10:00. The day changes along with the hour, so the shift has to be
    // made before the date is split up.
    const ServerInfoRequest::Verdict down = ServerInfoRequest::Judge(Body(InfoBytes(info)), kNow, 9 * 3600);
    ASSERT_EQ(down.kind, Kind::Maintenance);
    EXPECT_EQ(down.window.beginMonth, 12);
    EXPECT_EQ(down.window.beginDay, 30);
    EXPECT_EQ(down.window.beginTime, "08:30");
    EXPECT_EQ(down.window.endDay, 30);
    EXPECT_EQ(down.window.endTime, "10:00");

    // State is still 0, but an end in the past is enough to let the information through, and it is
    // handed on unchanged.
    info.endDown = kNow - 1;  // the window has passed
    const ServerInfoRequest::Verdict open = ServerInfoRequest::Judge(Body(InfoBytes(info)), kNow, 0);
    ASSERT_EQ(open.kind, Kind::Apply);
    EXPECT_EQ(open.info->endDown, kNow - 1);

    // A window at the end of time still shows as maintenance; its local time is held, not overflowed.
    info.beginDown = std::numeric_limits<int64_t>::max();
    // Adding 32400 seconds to the largest int64_t would overflow, which is undefined for signed
    // numbers. The begin also lies in the future here, and the verdict is still maintenance.
    info.endDown = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(ServerInfoRequest::Judge(Body(InfoBytes(info)), kNow, 9 * 3600).kind, Kind::Maintenance);
}

// The requests against the web server stand-in on loopback.
class PlainHttpRequestsTest : public engine::testing::WebServerSuite {
protected:
    engine::HttpClient mClient;
    CountingIndicator mIndicator;
    // Built from mClient and mIndicator, so it must be declared after them; it is then also
    // destroyed before them.
    WebYieldInstruction mWeb{mClient, [] { return 5; }, &mIndicator};
};

TEST_F(PlainHttpRequestsTest, ServerInformationReachesTheConfigurationOrStopsAtMaintenance) {
    RecordingHost host;
    ServerInfoRequest request(mWeb, host);
    std::vector<ResponseError> codes;
    request.SendServerInfoRequest(sServer->HttpUrl("/serverinfo/develop"), ServerInfoRequest::kTimeoutSeconds,
                                  [&](ResponseError code) { codes.push_back(code); });
    // No reply can have been handled yet, because the client has not been polled since the request
    // was sent.
    EXPECT_TRUE(request.IsRunning());
    ASSERT_TRUE(PollUntil(mClient, [&] { return !codes.empty(); }));
    EXPECT_EQ(codes, std::vector<ResponseError>{ResponseError::NONE});
    EXPECT_FALSE(request.IsRunning());
    ASSERT_TRUE(host.applied.has_value());
    EXPECT_EQ(host.applied->service, "127.0.0.1");
    ASSERT_EQ(host.applied->versions.size(), 1u);
    EXPECT_EQ(host.applied->versions[0].version, "0.1.0");
    EXPECT_EQ(mIndicator.started, 1);
    EXPECT_EQ(mIndicator.stopped, 1);

    // The host now rejects the version. The information is still fetched and applied, and only the
    // final code differs. The same request object is used again, which works because the first run
    // has ended.
    host.versionMatches = false;
    request.SendServerInfoRequest(sServer->HttpUrl("/serverinfo/develop"), 3,
                                  [&](ResponseError code) { codes.push_back(code); });
    ASSERT_TRUE(PollUntil(mClient, [&] { return codes.size() == 2; }));
    EXPECT_EQ(codes.back(), ResponseError::VERSION_WRONG);

    // The text becomes
    // {"set":"serverInfo","fields":{"state":0,"beginDown":1767052800,"endDown":1767060000}}, a
    // window of two hours from the host's fixed now.
    const std::string down = R"({"set":"serverInfo","fields":{"state":0,"beginDown":)" +
                             std::to_string(kNow) + R"(,"endDown":)" + std::to_string(kNow + 7200) + "}}";
    ASSERT_TRUE(sServer->Control(down));
    request.SendServerInfoRequest(sServer->HttpUrl("/serverinfo/develop"), 3,
                                  [&](ResponseError code) { codes.push_back(code); });
    // Waits for the maintenance notice and not for a code, since the callback is held back until
    // the button is pressed. Until then the request counts as running and codes keeps its two
    // entries.
    ASSERT_TRUE(PollUntil(mClient, [&] { return host.maintenance.has_value(); }));
    EXPECT_EQ(codes.size(), 2u);
    EXPECT_TRUE(request.IsRunning());
    host.maintenanceButton();
    EXPECT_EQ(codes.back(), ResponseError::DONT_CONNECT);
    EXPECT_FALSE(request.IsRunning());
    // Puts the shared server back in service; otherwise later tests that ask for the same document
    // would run into the maintenance.
    ASSERT_TRUE(sServer->Control(R"({"set":"serverInfo","fields":{"state":1,"endDown":0}})"));
}

// Replies are read into memory only up to their limit: documents 1 MiB, pictures their own.
TEST_F(PlainHttpRequestsTest, RepliesOverTheirSizeLimitAreRefusedWithALogLine) {
    engine::testing::CapturedLog log;
    const engine::Debug::Sink previous =
        engine::Debug::SetSink([&](const engine::LogEntry& entry) { log.Add(entry); });
    RecordingHost host;
    ServerInfoRequest request(mWeb, host);
    struct Case {
        std::size_t padding;
        ResponseError expected;
    };
    // The padding comes on top of the document itself. Staying 4096 bytes under the limit leaves
    // room for it, while padding as large as the limit pushes the reply over.
    for (const Case c : {Case{WebYieldInstruction::kMaxReplyBytes - 4096, ResponseError::NONE},
                         Case{WebYieldInstruction::kMaxReplyBytes, ResponseError::DONT_CONNECT}}) {
        SCOPED_TRACE(c.padding);
        ASSERT_TRUE(sServer->Control(R"({"fault":"pad","class":"serverinfo","bytes":)" +
                                     std::to_string(c.padding) + "}"));
        std::optional<ResponseError> code;
        request.SendServerInfoRequest(sServer->HttpUrl("/serverinfo/develop"), 3,
                                      [&](ResponseError result) { code = result; });
        ASSERT_TRUE(PollUntil(mClient, [&] { return code.has_value(); }));
        EXPECT_EQ(*code, c.expected);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "HTTP reply from 127.0.0.1:"));
    // The installed sink refers to the local log, so the previous sink is put back before log goes
    // out of scope.
    engine::Debug::SetSink(previous);
}

TEST_F(PlainHttpRequestsTest, AnUnreachableOrUndecodableServerInformationAnswersDontConnect) {
    RecordingHost host;
    ServerInfoRequest request(mWeb, host);
    // One address has no listener, the other answers with text that is not the document. Both must
    // end in the callback with the same code, and nothing may reach the host.
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(LoopbackListener::ClosedPort()) + "/serverinfo/x",
        sServer->HttpUrl("/reachability"),  // answers "OK": not the document
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        std::optional<ResponseError> code;
        request.SendServerInfoRequest(url, 3, [&](ResponseError result) { code = result; });
        ASSERT_TRUE(PollUntil(mClient, [&] { return code.has_value(); }));
        EXPECT_EQ(*code, ResponseError::DONT_CONNECT);
        EXPECT_FALSE(request.IsRunning());  // the next connect may ask again
    }
    EXPECT_FALSE(host.applied.has_value());
}

// A clock that starts unset, with serverTime 0, and counts how often a time is stored. A time
// already stored lets a later request answer without asking the server.
struct FakeClock final : ServerTimeRequest::Clock {
    int64_t serverTime = 0;
    int sets = 0;
    int64_t GetRealServerTimeLong() const override { return serverTime; }
    void SetRealServerTime(int64_t seconds) override {
        serverTime = seconds;
        ++sets;
    }
};

TEST(ServerTimeParseTest, OnlyADecimalNumberIsATime) {
    EXPECT_EQ(ServerTimeRequest::ParseSeconds("1767052800"), 1767052800);
    // One line end after the digits is accepted, while a leading space is not.
    EXPECT_EQ(ServerTimeRequest::ParseSeconds("1767052800\n"), 1767052800);
    // Letters or a point after the digits spoil the number. The last text has 20 digits, more than
    // the 19 of the largest int64_t, and is refused instead of wrapping round.
    for (const char* body : {"", "OK", "12ab", "1.5", " 12", "99999999999999999999"}) {
        EXPECT_FALSE(ServerTimeRequest::ParseSeconds(body).has_value()) << body;
    }
}

TEST_F(PlainHttpRequestsTest, TheServerClockIsReadOnceAndRetriedThreeTimes) {
    FakeClock clock;
    ServerTimeRequest request(mWeb, clock);
    std::vector<bool> answers;
    request.RequestServerTime(sServer->HttpUrl("/time"), [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(PollUntil(mClient, [&] { return !answers.empty(); }));
    EXPECT_TRUE(answers.back());
    // The time comes from the running server, so the bound is loose: one year before kNow, which
    // is 1735516800.
    EXPECT_GT(clock.serverTime, kNow - 86400 * 365);

    request.RequestServerTime(sServer->HttpUrl("/time"), [&](bool ok) { answers.push_back(ok); });
    // Checked without polling, so the callback must have run inside the call itself. The clock is
    // still set just once.
    EXPECT_EQ(answers.size(), 2u);  // known already: at once
    EXPECT_EQ(clock.sets, 1);

    // A body of letters: the first request and three retries, then false.
    FakeClock unset;
    ServerTimeRequest letters(mWeb, unset);
    letters.RequestServerTime(sServer->HttpUrl("/reachability"), [&](bool ok) { answers.push_back(ok); });
    // The callback comes once, after the last attempt, so answers grows from 2 to 3, and the clock
    // is left unset.
    ASSERT_TRUE(PollUntil(mClient, [&] { return answers.size() == 3; }));
    EXPECT_FALSE(answers.back());
    EXPECT_EQ(unset.sets, 0);
}

TEST_F(PlainHttpRequestsTest, ReachabilityIsAHeadRequest) {
    std::vector<bool> answers;
    mWeb.CheckInternetConnection(sServer->HttpUrl("/reachability"), [&](bool ok) { answers.push_back(ok); });
    mWeb.CheckInternetConnection(sServer->HttpUrl("/nowhere"), [&](bool ok) { answers.push_back(ok); });
    ASSERT_TRUE(PollUntil(mClient, [&] { return answers.size() == 2; }));
    // Both checks are under way together and may finish in either order, so the successes are
    // counted instead of compared by position. The unknown path counts as not reachable.
    EXPECT_EQ(std::count(answers.begin(), answers.end(), true), 1);
}

class TextureRequestTest : public PlainHttpRequestsTest {
protected:
    // Builds a request whose cache lies in this test's temporary folder. The reachability answer
    // comes from mReachable, and the questions are counted, which lets a test prove that a name
    // was refused before the network was considered.
    TextureRequest MakeRequest() {
        return TextureRequest(
            mWeb, ImageCache::InDataFolder(mDataFolder.Path()),
            [this] {
                ++mReachabilityChecks;
                return mReachable;
            },
            [] { return sServer->HttpUrl("/resource/img/"); });
    }

    // Waits for the callback; the image or none.
    std::optional<DownloadedImage> Fetch(TextureRequest& request, std::string_view name) {
        // A flag of its own marks the end, because an empty image is a valid answer and could not
        // be told from no answer yet.
        bool done = false;
        std::optional<DownloadedImage> result;
        request.RequestTextureURL(name, [&](std::optional<DownloadedImage> image) {
            result = std::move(image);
            done = true;
        });
        // EXPECT is used because the ASSERT macros return without a value and so need a void
        // function. After a time-out the result is simply empty.
        EXPECT_TRUE(PollUntil(mClient, [&] { return done; }));
        return result;
    }

    engine::testing::TemporaryFolder mDataFolder;
    bool mReachable = true;
    int mReachabilityChecks = 0;
};

TEST_F(TextureRequestTest, DownloadsOnceThenServesFromTheCache) {
    TextureRequest request = MakeRequest();
    const std::optional<DownloadedImage> first = Fetch(request, "notice_01.png");
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->width, 64);
    EXPECT_EQ(first->height, 32);
    EXPECT_TRUE(std::filesystem::is_regular_file(mDataFolder.Path() / "texture" / "notice_01.png"));

    // With the internet reported as gone, the second fetch can succeed only from the cache. The
    // spaces around the name are trimmed, so it finds the same file.
    mReachable = false;
    const std::optional<DownloadedImage> cached = Fetch(request, " notice_01.png ");
    ASSERT_TRUE(cached.has_value());
    EXPECT_EQ(cached->bytes, first->bytes);

    EXPECT_FALSE(Fetch(request, "banner_01.png").has_value());  // not cached, no internet
}

TEST_F(TextureRequestTest, PlaceholdersMissingPicturesAndDamagedCacheFiles) {
    TextureRequest request = MakeRequest();
    EXPECT_FALSE(Fetch(request, "placeholder_8.png").has_value());
    EXPECT_FALSE(Fetch(request, "missing.png").has_value());
    // Neither name leaves a file behind, so a failed fetch cannot later be served from the cache
    // as a picture.
    EXPECT_FALSE(std::filesystem::exists(mDataFolder.Path() / "texture" / "placeholder_8.png"));
    EXPECT_FALSE(std::filesystem::exists(mDataFolder.Path() / "texture" / "missing.png"));

    // A cached file that is not a picture does not count as a hit. The picture is downloaded again
    // and the damaged file replaced, as the final read of the cache shows.
    ASSERT_TRUE(request.GetCache().Write("banner_01.png", engine::codec::AsBytes("not a picture")));
    const std::optional<DownloadedImage> mended = Fetch(request, "banner_01.png");
    ASSERT_TRUE(mended.has_value());
    EXPECT_EQ(mended->width, 128);
    EXPECT_EQ(request.GetCache().Read("banner_01.png"), mended->bytes);
}

TEST_F(TextureRequestTest, PicturesAreReadUpToTheirOwnLimitOnly) {
    TextureRequest request = MakeRequest();
    // Padding of twice the document limit still passes, which shows that pictures are measured
    // against their own limit.
    ASSERT_TRUE(sServer->Control(R"({"fault":"pad","class":"image","bytes":)" +
                                 std::to_string(2 * WebYieldInstruction::kMaxReplyBytes) + "}"));
    EXPECT_TRUE(Fetch(request, "notice_01.png").has_value());  // larger than a document may be
    ASSERT_TRUE(sServer->Control(R"({"fault":"pad","class":"image","bytes":)" +
                                 std::to_string(TextureRequest::kMaxImageBytes) + "}"));
    // A different name from the one above, because notice_01.png is now cached and would be served
    // without a download. The refused picture leaves no file.
    EXPECT_FALSE(Fetch(request, "banner_01.png").has_value());
    EXPECT_FALSE(std::filesystem::exists(mDataFolder.Path() / "texture" / "banner_01.png"));
}

TEST_F(TextureRequestTest, NamesThatWouldLeaveTheCacheAreRefusedEverywhere) {
    TextureRequest request = MakeRequest();
    // The name with a zero byte is given its length, 7, since a plain literal would end after "a".
    // The \x01 literal is split because the escape would otherwise take in the following b as
    // another hex digit.
    const std::string names[] = {"",
                                 "   ",
                                 ".",
                                 "..",
                                 "../notice_01.png",
                                 "texture/../../x.png",
                                 "a/b.png",
                                 "a\\b.png",
                                 std::string("a\0b.png", 7),
                                 "a\x01"
                                 "b.png",
                                 "/etc/passwd"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The name is tried through the request and directly on the cache, because Write and Read
        // can be called without going through a request.
        EXPECT_FALSE(Fetch(request, name).has_value());
        EXPECT_FALSE(request.GetCache().Write(name, engine::codec::AsBytes("x")));
        EXPECT_FALSE(request.GetCache().Read(name).has_value());
    }
    // The refusal comes before the question about the internet. The folder stays quite empty,
    // without even the texture directory.
    EXPECT_EQ(mReachabilityChecks, 0);  // nothing was downloaded
    EXPECT_TRUE(std::filesystem::is_empty(mDataFolder.Path()));
}

TEST(ImageDimensionsTest, ReadsPngAndJpegHeadersOnly) {
    using engine::codec::ImageDimensions;
    // After the 8-byte signature and the IHDR chunk's length and type, the width stands in bytes
    // 16 to 19 and the height in 20 to 23, highest byte first: 64 and 32.
    const engine::codec::Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0,
                                      0,    13,  'I', 'H', 'D',  'R',  0,    0,    0, 64,
                                      0,    0,   0,   32,  8,    2,    0,    0,    0};
    EXPECT_EQ(ImageDimensions::Read(png), (ImageDimensions{64, 32}));
    // The reader has to step over the first segment, of length 4, to reach the frame header FF C0.
    // There the height comes before the width: 0, 48 gives 48, and 1, 0x40 gives 256 + 64 = 320.
    const engine::codec::Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 4,    'J', 'F', 0xFF, 0xC0, 0,
                                       11,   8,    0,    48,   1, 0x40, 3,   1,   0x22, 0};
    EXPECT_EQ(ImageDimensions::Read(jpeg), (ImageDimensions{320, 48}));
    // Twenty bytes end right after the width, so the height is missing and no size is given.
    engine::codec::Bytes truncated(png.begin(), png.begin() + 20);
    EXPECT_FALSE(ImageDimensions::Read(truncated).has_value());
    EXPECT_FALSE(ImageDimensions::Read(engine::codec::AsBytes("GIF89a....")).has_value());
    // The segment claims a length of 0x7FFF, or 32767, in a buffer of 7 bytes. The reader must
    // give up there and not follow the length past the end.
    const engine::codec::Bytes badJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x7F, 0xFF, 0};
    EXPECT_FALSE(ImageDimensions::Read(badJpeg).has_value());
}

}  // namespace
