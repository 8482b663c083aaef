/*
 * Works out, creates and answers the folder for the running test's output files.
 */
#include "tests/support/TestOutputFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine::testing {

std::filesystem::path TestOutputFolder() {
    const char* configured = std::getenv("CLIENT_TEST_OUTPUT_DIR");
    // A variable set to an empty string counts as unset.
    std::filesystem::path folder = configured && *configured
                                       ? std::filesystem::path(configured)
                                       : std::filesystem::current_path() / "test-output";
    // Outside a running test, such as in suite set-up, there is no test info and the base folder
    // itself is used.
    if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
        folder = folder / test->test_suite_name() / test->name();
    }
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace engine::testing
