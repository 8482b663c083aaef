/*
 * Gives a storage test its own temporary folder and collects what is logged through Debug while it
 * runs, so that messages can be counted and searched. SetUp and TearDown belong together: the sink
 * set by the first writes into the fixture and has to be replaced by the second before the fixture
 * is destroyed.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace engine::storage::test {

// A fresh folder per test and the log captured, for the storage suites.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "storage-test-XXXXXX").string();
        // mkdtemp replaces the X characters in the string itself, so the pattern must be writable
        // and afterwards holds the real folder name.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        mFolder = pattern;
        Debug::SetConsoleEcho(false);
        mPreviousSink = Debug::SetSink([this](const LogEntry& entry) { mLog.push_back(entry); });
    }

    void TearDown() override {
        Debug::SetSink(std::move(mPreviousSink));
        Debug::SetConsoleEcho(true);
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed removal does not fail the
        // test.
        std::filesystem::remove_all(mFolder, ignored);
    }

    const std::filesystem::path& Folder() const { return mFolder; }

    int CountLog(LogType type) const {
        return static_cast<int>(std::count_if(mLog.begin(), mLog.end(),
                                              [type](const LogEntry& entry) { return entry.type == type; }));
    }

    bool LogContains(std::string_view text) const {
        return std::any_of(mLog.begin(), mLog.end(), [text](const LogEntry& entry) {
            return entry.message.find(text) != std::string::npos;
        });
    }

private:
    std::filesystem::path mFolder;
    std::vector<LogEntry> mLog;
    Debug::Sink mPreviousSink;
};

}  // namespace engine::storage::test
