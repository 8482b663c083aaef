// Compiled with both switches on, whatever the build sets, to see the lines the debug builds write.
#ifndef DEBUG_LOG
#define DEBUG_LOG
#endif
#ifndef NETWORK_LOG
#define NETWORK_LOG
#endif

#include "foundation/DLogger.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "engine/core/Application.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ManualClock.h"

namespace {

// Fixes the clock so that lines with a time stamp can be compared as whole strings.
class DLoggerTest : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // 2024-03-05 07:08:09 local time, nine hours ahead of UTC.
        const auto utc = std::chrono::sys_days(std::chrono::year(2024) / 3 / 4) + std::chrono::hours(22) +
                         std::chrono::minutes(8) + std::chrono::seconds(9);
        // The base SetUp runs first and the clock is replaced after it. 22:08:09 UTC on 4 March
        // plus nine hours is 07:08:09 on 5 March, so a stamp written in UTC would differ in the
        // date as well as the hour.
        engine::Application::SetClock(
            std::make_unique<engine::testing::ManualClock>(utc, std::chrono::hours(9)));
    }

    // The newest log entry. Something must have been logged before, since back() on an empty list
    // is undefined.
    const engine::LogEntry& Last() { return Log().Entries().back(); }
};

TEST_F(DLoggerTest, WritesEachLevelWithItsTagAndLocalTime) {
    struct Case {
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*write)();
        engine::LogType type;
        const char* line;
    };
    // The table fixes the whole text of a line: errors are wrapped in red, timed lines colour only
    // the stamp unless they are errors, and an exception is written without the tag. {0:d3} pads 7
    // to 007.
    const Case cases[] = {
        {[] { DLOGGER_LOG("plain {0}", 1); }, engine::LogType::Log, "[DLogger] plain 1"},
        {[] { DLOGGER_TLOG("timed"); }, engine::LogType::Log,
         "[DLogger] <color=green>[2024-03-05-07:08:09]</color> timed"},
        {[] { DLOGGER_TLOG_NETWORK("send {0}", "RQLogin"); }, engine::LogType::Log,
         "[DLogger] <color=blue>[2024-03-05-07:08:09]</color> send RQLogin"},
        {[] { DLOGGER_WARNING("careful"); }, engine::LogType::Warning, "[DLogger] careful"},
        {[] { DLOGGER_ERROR("bad {0:d3}", 7); }, engine::LogType::Error,
         "[DLogger] <color=red>bad 007</color>"},
        {[] { DLOGGER_TERROR("late"); }, engine::LogType::Error,
         "[DLogger] <color=red>[2024-03-05-07:08:09]</color> late"},
        {[] { DLOGGER_EXCEPTION(std::runtime_error("boom")); }, engine::LogType::Exception, "boom"},
    };
    for (const Case& c : cases) {
        c.write();
        EXPECT_EQ(Last().type, c.type) << c.line;
        EXPECT_EQ(Last().message, c.line);
    }
}

TEST_F(DLoggerTest, WithoutArgumentsTheFormatIsWrittenUnchanged) {
    // With no arguments the text is not parsed as a format, so the unclosed brace causes no error.
    DLOGGER_LOG("{0} stays {");
    EXPECT_EQ(Last().message, "[DLogger] {0} stays {");
    EXPECT_EQ(Log().Count(engine::LogType::Error), 0u);
}

TEST_F(DLoggerTest, NetworkLinesNeverCarrySecrets) {
    // The secrets arrive inside an argument that is already JSON text, so the masking has to work
    // on the text. The values of password and mSessionId become ***, while the id stays readable.
    DLOGGER_TLOG_NETWORK("login {0}", R"({"id":"neo","password":"hunter2","mSessionId":"abc"})");
    EXPECT_EQ(
        Last().message,
        R"([DLogger] <color=blue>[2024-03-05-07:08:09]</color> login {"id":"neo","password":"***","mSessionId":"***"})");
}

}  // namespace
