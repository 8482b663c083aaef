/*
 * Runs match clients against a local web server and reads back what both sides recorded. SetUp
 * starts the servers, Start launches a client pointed at them with a run folder of its own, and
 * the client's summary is read from that folder once it has ended. The server's view comes from
 * querying its list of matches, which the static checks then examine. Failed queries and
 * unreadable files turn into null Json, so they show up as failed expectations in the tests.
 */
#include "tests/e2e/MatchClientFixture.h"

#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "tests/support/net/ContentStandIn.h"

namespace e2e {

using Json = engine::codec::Json;
using namespace std::chrono_literals;

void MatchClientFixture::SetUp() {
    mServer = engine::testing::NodeServer::Start("web_server.js");
    // The port is known only once the server runs, and the address must be set before a client
    // fetches /serverinfo.
    const std::string service = "ws://127.0.0.1:" + std::to_string(mServer->Port("ws"));
    ASSERT_TRUE(mServer->Control(R"({"set":"serverInfo","fields":{"service":")" + service + R"("}})"));
    mContent = engine::testing::StartContentStandIn(*mServer, CLIENT_VERSION);
}

std::unique_ptr<MatchClientProcess> MatchClientFixture::Start(
    const std::string& accountId, std::vector<std::string> extra, const std::string& name,
    const std::map<std::string, std::string>& environment) {
    // A second run under the same name reuses the folder, so it finds the data left by the first.
    // A replay takes another name to keep the match's summary from being overwritten.
    const std::filesystem::path folder = RunFolder(name.empty() ? accountId : name);
    std::filesystem::create_directories(folder);
    std::vector<std::string> arguments{"--login-id",      accountId,
                                       "--summary",       (folder / "summary.json").string(),
                                       "--data-dir",      (folder / "data").string(),
                                       "--resources-dir", CLIENT_BUILT_DATA_DIR,
                                       "--stage",         std::to_string(kRankedStage),
                                       "--time-scale",    kTimeScale,
                                       "--deadline",      "190"};
    // Extras follow the defaults without replacing them: with "--stage" "102" the client is handed
    // both stages, 201 first.
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    std::map<std::string, std::string> runEnvironment{
        {"CLIENT_SERVER_INFO_URL", mServer->HttpUrl("/serverinfo")},
        {"CLIENT_LOGIN_PASSWORD", Password(accountId)},
    };
    for (const auto& [variable, value] : environment) {
        runEnvironment[variable] = value;
    }
    return std::make_unique<MatchClientProcess>(arguments, runEnvironment, folder / "client.log");
}

Json MatchClientFixture::Summary(const std::string& name) const {
    std::ifstream file(RunFolder(name) / "summary.json");
    std::ostringstream text;
    text << file.rdbuf();
    // A missing, empty or malformed summary gives null.
    return Json::Parse(text.str()).value_or(Json());
}

Json MatchClientFixture::LatestMatchWithActions(std::size_t actions,
                                                std::chrono::steady_clock::time_point deadline) const {
    // With a deadline already past, the server is not asked at all and the result is null.
    while (std::chrono::steady_clock::now() < deadline) {
        const auto answer = mServer->Query(R"({"list":"matches"})");
        const auto parsed = answer ? Json::Parse(*answer) : std::nullopt;
        const std::vector<Json> matches =
            parsed ? parsed->GetMember("matches").value_or(Json()).GetItems() : std::vector<Json>{};
        // The count is a minimum: play goes on between polls, so a wait for 5 actions may return a
        // match that holds 7.
        if (!matches.empty() &&
            matches.back().GetMember("actions").value_or(Json()).GetItems().size() >= actions) {
            return matches.back();
        }
        // The server is watched, not timed: the wait polls its recording.
        std::this_thread::sleep_for(200ms);
    }
    return {};
}

void MatchClientFixture::ExpectInSync(const Json& recording) {
    // Equal reports collapse in the set: values 40 and 40 for action 3 leave one entry and pass,
    // while 40 and 41 leave two and fail.
    std::map<int, std::set<std::int64_t>> syncValues;
    for (const Json& completion : recording.GetMember("completions").value_or(Json()).GetItems()) {
        syncValues[completion.GetInt("actionNum")].insert(completion.GetInt64("syncDataValue"));
    }
    for (const auto& [number, values] : syncValues) {
        EXPECT_EQ(values.size(), 1u) << "action " << number;
    }
    EXPECT_EQ(recording.GetInt("syncErrors"), 0);
}

std::vector<int> MatchClientFixture::Ints(const Json& array) {
    std::vector<int> values;
    for (const Json& item : array.GetItems()) {
        values.push_back(item.AsInt());
    }
    return values;
}

// Asks once without waiting, so the match must already be recorded; a failed query and an unknown
// room both give null.
Json MatchClientFixture::Recording(std::int32_t roomid) const {
    const auto answer = mServer->Query(R"({"list":"matches"})");
    const auto parsed = answer ? Json::Parse(*answer) : std::nullopt;
    for (const Json& match :
         parsed ? parsed->GetMember("matches").value_or(Json()).GetItems() : std::vector<Json>{}) {
        if (match.GetInt("roomid") == roomid) {
            return match;
        }
    }
    return {};
}

std::vector<std::string> MatchClientFixture::TroubleLines(const std::string& log) {
    // Matches anywhere in a line and in any case, so a harmless "errors: 0" counts as trouble too.
    static const std::regex trouble(R"(error|exception|time_?out|timed out)", std::regex::icase);
    std::vector<std::string> lines;
    std::istringstream stream(log);
    for (std::string line; std::getline(stream, line);) {
        if (std::regex_search(line, trouble)) {
            lines.push_back(line);
        }
    }
    return lines;
}

}  // namespace e2e
