#pragma once

#include <filesystem>

namespace engine::testing {

// Where a test leaves files worth looking at (pictures of frames): $CLIENT_TEST_OUTPUT_DIR, else test-output
// under the working folder, then one folder per suite and test. Created on demand; kept after the run.
std::filesystem::path TestOutputFolder();

}  // namespace engine::testing
