/*
 * Checks that FileUtils::CreateStreamReader opens text from disk or from a bundle source, chosen
 * by its second argument, and that both ways drop a leading UTF-8 byte order mark. A text that
 * cannot be had gives a null reader, not an empty stream. The bundle source is shared static
 * state, so the fixture empties it after each test.
 */
#include "foundation/FileUtils.h"

#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "tests/support/EngineFixture.h"

namespace {

using GameCore::Utils::FileUtils;

std::string ReadAll(std::istream& reader) {
    return std::string(std::istreambuf_iterator<char>(reader), std::istreambuf_iterator<char>());
}

class FileUtilsTest : public engine::testing::EngineFixture {
protected:
    void TearDown() override {
        // Without this the lambda set by one test would still answer in the next, where "no
        // bundles yet" is expected.
        FileUtils::SetBundleTextSource({});
        EngineFixture::TearDown();
    }
};

TEST_F(FileUtilsTest, DiskReaderSkipsTheByteOrderMark) {
    const auto path = DataDir() / "table.csv";
    // The hex escape ends before "index" because i is not a hex digit; a text starting with a to f
    // would be swallowed into the escape.
    ASSERT_TRUE(engine::storage::Files::WriteAtomically(path, std::string_view("\xEF\xBB\xBFindex,text\n1,a\n")));
    const auto reader = FileUtils::CreateStreamReader(path.string(), false);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(ReadAll(*reader), "index,text\n1,a\n");
    EXPECT_EQ(FileUtils::CreateStreamReader((DataDir() / "missing.csv").string(), false), nullptr);
}

TEST_F(FileUtilsTest, BundleReaderAsksTheBundleSource) {
    EXPECT_EQ(FileUtils::CreateStreamReader("tables/card.csv", true), nullptr) << "no bundles yet";
    FileUtils::SetBundleTextSource([](std::string_view path) -> std::optional<std::string> {
        if (path == "tables/card.csv") return "\xEF\xBB\xBFindex\n";
        // An exception from the source must not reach the caller; the reader is null, as for an
        // unknown path.
        if (path == "tables/broken.csv") throw std::runtime_error("damaged bundle");
        return std::nullopt;
    });
    const auto reader = FileUtils::CreateStreamReader("tables/card.csv", true);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(ReadAll(*reader), "index\n");
    EXPECT_EQ(FileUtils::CreateStreamReader("tables/other.csv", true), nullptr);
    EXPECT_EQ(FileUtils::CreateStreamReader("tables/broken.csv", true), nullptr);
}

}  // namespace
