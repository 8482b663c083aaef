/*
 * Checks which requests the guard calls repeats. Each case is a series of sends, given one after
 * another to a single guard, because an answer depends on the request remembered from before. The
 * time of a send is the packet's number, so the cases need no waiting.
 */
#include "net/RequestDuplicateGuard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/PacketBody.h"
#include "net/RQPacket.h"
#include "net/WebExtensions.h"
#include "net/WebRequestEvent.h"

namespace {

// The number is set inside the packet before it is serialized, so the guard can learn it only from
// the packet.
WebRequestEvent Built(const std::string& url, int64_t no) {
    RQPacket<PacketBody> packet;
    packet.no = no;
    packet.body = PacketBody{};
    WebRequestEvent request;
    request.url = url;
    request.packet = WebExtensions::ToSerialize(packet);
    return request;
}

struct Sent {
    const char* url;
    int64_t no;
    // The answer expected from the guard for this send.
    bool duplicate;
};

struct GuardCase {
    const char* name;
    std::vector<Sent> sends;
};

class RequestDuplicateGuardTest : public ::testing::TestWithParam<GuardCase> {};

TEST_P(RequestDuplicateGuardTest, JudgesEachRequestAgainstTheRememberedOne) {
    RequestDuplicateGuard guard;
    for (const Sent& sent : GetParam().sends) {
        SCOPED_TRACE(std::string(sent.url) + " @" + std::to_string(sent.no));
        EXPECT_EQ(guard.IsDuplicate(Built(sent.url, sent.no)), sent.duplicate);
    }
}

// In the first case 1499 is 499 after 1000 and so a repeat, while 1600 is 600 after it and new;
// counted from 1499 it would be only 101. In the second path case the list request takes the
// remembered place, so the open request after it is new. The last argument names each test, and
// gtest accepts only unique names of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, RequestDuplicateGuardTest,
    ::testing::Values(
        // The repeat keeps the first remembered, so the third counts from the first.
        GuardCase{"RepeatWithinHalfASecond",
                  {{"api/game/Matching", 1000, false},
                   {"api/game/Matching", 1499, true},
                   {"api/game/Matching", 1600, false}}},
        GuardCase{"SameTimeIsARepeat", {{"api/mail/open", 1000, false}, {"api/mail/open", 1000, true}}},
        GuardCase{
            "OtherPathIsNew",
            {{"api/mail/open", 1000, false}, {"api/mail/list", 1100, false}, {"api/mail/open", 1200, false}}},
        // The device clock went back: the request is new and becomes the remembered one.
        GuardCase{
            "ClockWentBack",
            {{"api/mail/open", 5000, false}, {"api/mail/open", 4000, false}, {"api/mail/open", 4200, true}}},
        GuardCase{"SignInPathsAlwaysPass",
                  {{"api/account/login", 1000, false},
                   {"api/account/login", 1001, false},
                   {"api/user/tutorial", 1002, false},
                   {"api/user/tutorial", 1003, false}}}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

TEST(RequestDuplicateGuardForget, ForgottenRequestIsNoLongerRepeated) {
    RequestDuplicateGuard guard;
    EXPECT_FALSE(guard.IsDuplicate(Built("api/mail/open", 1000)));
    guard.Forget();
    // Only 100 after the first send, which would be a repeat had the guard not forgotten it.
    EXPECT_FALSE(guard.IsDuplicate(Built("api/mail/open", 1100)));
}

}  // namespace
