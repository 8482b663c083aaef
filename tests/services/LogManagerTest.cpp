/*
 * Checks that LogManager writes each accepted event as one JSON line and that AnalyticsEventFile
 * starts a new file when the current one is full. Events go through Send to events.jsonl in the
 * analytics folder, and ReadEvents parses that file back for comparison. Initialize has to come
 * before Send, since it gives the environment name and opens the way to the file. The last test
 * blocks the folder to show that a failed start is logged and later events do no harm.
 */
#include "services/LogManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/codec/Json.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::codec::Json;

// A line that does not parse fails the calling test but reading goes on, so the remaining events
// can still be compared. A missing file gives an empty list.
std::vector<Json> ReadEvents(const std::filesystem::path& file) {
    std::vector<Json> events;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::optional<Json> event = Json::Parse(line);
        EXPECT_TRUE(event) << line;
        if (event)
            events.push_back(std::move(*event));
    }
    return events;
}

class LogManagerTest : public engine::testing::EngineFixture {
protected:
    std::filesystem::path EventsFile() const { return DataDir() / "analytics" / "events.jsonl"; }
};

TEST_F(LogManagerTest, EachEventIsAJsonLineWithItsEnvironmentAndTypedValues) {
    LogManager manager;
    manager.Send("Login_Success");  // before Initialize: nowhere
    manager.Initialize("Qa");
    manager.Send("Login_Success");
    // An event without a name is dropped. Of the four calls on this manager, the early one and
    // this one leave no line, which is why two are expected.
    manager.Send("");
    manager.Send("Reward", {{"gold", LogData(LogValueType::Int, "42")},
                            {"bad", LogData(LogValueType::Int, "4x")},
                            {"rate", LogData(LogValueType::Float, "0.5")},
                            {"scene", LogData(LogValueType::String, "LobbyScene")}});

    const std::vector<Json> events = ReadEvents(EventsFile());
    ASSERT_EQ(events.size(), 2u) << "the file is written through at every event";
    EXPECT_EQ(events[0].GetString("name"), "Login_Success");
    EXPECT_EQ(events[0].GetString("environment"), "Qa");
    EXPECT_GT(events[0].GetInt64("time"), 0);
    const Json values = *events[1].GetMember("values");
    EXPECT_EQ(values.GetMember("gold")->GetKind(), Json::Kind::Integer);
    EXPECT_EQ(values.GetInt64("gold"), 42);
    // The default of -1 tells a missing member from a stored zero: "4x" is not a whole number, so
    // the member is present with the value 0.
    EXPECT_EQ(values.GetInt64("bad", -1), 0) << "no number reaches the record as 0";
    EXPECT_DOUBLE_EQ(values.GetDouble("rate"), 0.5);
    EXPECT_EQ(values.GetString("scene"), "LobbyScene");

    // A second manager adds to the same file, so its event is the last line. Initialize without a
    // name uses "production".
    LogManager production;
    production.Initialize();
    production.Send("Login_Success");
    EXPECT_EQ(ReadEvents(EventsFile()).back().GetString("environment"), "production");
}

TEST_F(LogManagerTest, AFullRecordIsMovedAsideAndANewOneStarted) {
    const AnalyticsEventFile file(DataDir() / "events.jsonl");
    const std::string line(1000, 'x');
    std::uintmax_t written = 0;
    // Each append costs 1001 bytes, the line and its line break. The loop stops when one more
    // would pass the limit, so the file is as full as it can be without being moved.
    while (written + line.size() + 1 <= AnalyticsEventFile::kRotateBytes) {
        ASSERT_TRUE(file.Append(line));
        written += line.size() + 1;
    }
    EXPECT_FALSE(std::filesystem::exists(file.GetRotatedPath()));
    ASSERT_TRUE(file.Append(line)) << "one line more than the limit holds";
    ASSERT_TRUE(std::filesystem::exists(file.GetRotatedPath()));
    // The moved file keeps every byte written so far, and the line that did not fit is the new
    // file's first, so nothing is lost or split.
    EXPECT_EQ(std::filesystem::file_size(file.GetRotatedPath()), written);
    EXPECT_EQ(std::filesystem::file_size(file.GetPath()), line.size() + 1);
}

TEST_F(LogManagerTest, AnUnwritableDataFolderIsLoggedAndTheGameGoesOn) {
    // The temporary stream closes at the end of this statement, so a plain file already occupies
    // the folder's name when Initialize tries to use it.
    std::ofstream(DataDir() / "analytics") << "a file where the folder should be";
    LogManager manager;
    manager.Initialize();
    EXPECT_TRUE(Log().Contains(engine::LogType::Exception, "Analytics cannot start"));
    manager.Send("Login_Success");
}

}  // namespace
