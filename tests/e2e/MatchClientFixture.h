#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "tests/e2e/MatchClientProcess.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/net/NodeServer.h"

namespace e2e {

// Match clients, each its own process on the shipped client's libraries, matched by the stand-in's web
// server and playing on its game server; each run's summary, data, pictures and log in a folder of its own.
class MatchClientFixture : public ::testing::Test {
protected:
    using Json = engine::codec::Json;

    static constexpr int kRankedStage = 201;
    // The clients run the rules eight times faster than the wall clock; the whole run must fit ctest's limit.
    static constexpr const char* kTimeScale = "8";
    static constexpr auto kRunLimit = std::chrono::seconds(210);

    void SetUp() override;

    // A run of the account, with its summary, data and log in the folder of that name (the account's own
    // when none is given), the environment's values over the run's own.
    std::unique_ptr<MatchClientProcess> Start(const std::string& accountId,
                                              std::vector<std::string> extra = {},
                                              const std::string& name = {},
                                              const std::map<std::string, std::string>& environment = {});
    std::filesystem::path RunFolder(const std::string& name) const { return mFolder.Path() / name; }
    static std::string Password(const std::string& accountId) { return accountId + "-pass"; }
    Json Summary(const std::string& name) const;
    // The latest recorded match once it has relayed that many actions; null at the deadline.
    Json LatestMatchWithActions(std::size_t actions, std::chrono::steady_clock::time_point deadline) const;
    Json Recording(std::int32_t roomid) const;
    // Every action reached both players and both reported one sync value for it.
    static void ExpectInSync(const Json& recording);
    static std::vector<int> Ints(const Json& array);
    // Lines of a client's log that tell of a failure: an error, an exception or a time-out.
    static std::vector<std::string> TroubleLines(const std::string& log);

    engine::testing::TemporaryFolder mFolder;
    std::unique_ptr<engine::testing::NodeServer> mServer;
    std::unique_ptr<engine::testing::NodeServer> mContent;
};

}  // namespace e2e
