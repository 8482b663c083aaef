/*
 * Checks how the registry pairs a reply with the caller waiting under the request's name. Caller
 * makes handlers that log a name, Deliver plays the part of an arriving reply, and mCalled then
 * shows who was called and in what order.
 */
#include "net/ResponseHandlerRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ResponseHandlerRegistryTest : public ::testing::Test {
protected:
    ResponseHandlerRegistry::Handler Caller(const std::string& name) {
        return [this, name](const RSCallBackData&) { mCalled.push_back(name); };
    }
    void Deliver(const std::string& requestName) {
        // Two things can be empty: the optional when nobody waits under the name, and the handler
        // itself when a caller registered without one. Calling an empty handler would throw.
        if (auto handler = mRegistry.Take(requestName); handler && *handler) {
            (*handler)(RSCallBackData());
        }
    }

    ResponseHandlerRegistry mRegistry;
    std::vector<std::string> mCalled;
};

TEST_F(ResponseHandlerRegistryTest, FirstCallerKeepsTheNameAndOneReplyCallsOneCaller) {
    mRegistry.RegisterResponse("RQMailOpenPacketBody", Caller("first"));
    mRegistry.RegisterResponse("RQMailOpenPacketBody", Caller("second"));
    Deliver("RQMailOpenPacketBody");
    // The first delivery took the handler out, so this one finds nobody and adds no second entry.
    Deliver("RQMailOpenPacketBody");
    EXPECT_EQ(mCalled, std::vector<std::string>{"first"});
    EXPECT_FALSE(mRegistry.IsWaiting("RQMailOpenPacketBody"));
}

TEST_F(ResponseHandlerRegistryTest, EmptyHandlerStillWaitsUntilItsReply) {
    mRegistry.RegisterResponse("RQReloadServerCSV", nullptr);
    EXPECT_TRUE(mRegistry.IsWaiting("RQReloadServerCSV"));
    const auto taken = mRegistry.Take("RQReloadServerCSV");
    ASSERT_TRUE(taken.has_value());
    // The entry was there, but its handler is empty.
    EXPECT_FALSE(*taken);
    EXPECT_FALSE(mRegistry.Take("RQReloadServerCSV").has_value());
}

TEST_F(ResponseHandlerRegistryTest, AbandonedCallerGetsALateReplyUntilANewCallerTakesOver) {
    mRegistry.RegisterResponse("GQGamePlayAction", Caller("dropped"));
    mRegistry.MarkAbandoned("GQGamePlayAction");
    Deliver("GQGamePlayAction");
    EXPECT_EQ(mCalled, std::vector<std::string>{"dropped"});

    mRegistry.RegisterResponse("GQGamePlayAction", Caller("dropped again"));
    mRegistry.MarkAbandoned("GQGamePlayAction");
    // Without the mark this registration would be ignored, as in the first test; an abandoned
    // entry gives way to it.
    mRegistry.RegisterResponse("GQGamePlayAction", Caller("new"));
    Deliver("GQGamePlayAction");
    EXPECT_EQ(mCalled, (std::vector<std::string>{"dropped", "new"}));
}

}  // namespace
