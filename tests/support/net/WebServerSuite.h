#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/net/NodeServer.h"

namespace engine::testing {

// A suite whose tests share one web-server stand-in, started once and reset to answer without faults
// before each test.
class WebServerSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sServer = NodeServer::Start("web_server.js"); }
    static void TearDownTestSuite() { sServer.reset(); }

    void SetUp() override {
        ASSERT_NE(sServer, nullptr);
        ASSERT_TRUE(sServer->Control(R"({"fault":"reset"})"));
    }

    static inline std::unique_ptr<NodeServer> sServer;
};

}  // namespace engine::testing
