/*
 * Prints progress as it happens, and turns the values gathered during a run into one JSON object
 * written at its end.
 */
#include "tests/e2e/match_client/MatchReport.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "engine/codec/Json.h"

namespace e2e {

void MatchReport::Step(std::string_view what) const {
    std::cout << "[" << mName << "] " << what << std::endl;
}

bool MatchReport::Write(const std::filesystem::path& path) const {
    engine::codec::Json summary = engine::codec::Json::MakeObject();
    // A run without a result still writes the member, as null, which keeps it apart from a result
    // type of 0.
    summary.Set("result", mResult ? engine::codec::Json(*mResult) : engine::codec::Json(nullptr));
    summary.Set("lastAction", mLastAction);
    // Hex text: a 64-bit digest does not survive a reader that keeps numbers as doubles.
    char hash[17];
    // Sixteen zero-padded digits and the terminator fill the 17 bytes: 255 gives 00000000000000ff.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(mStateHash));
    summary.Set("stateHash", std::string(hash));
    summary.Set("roomid", mRoom);
    summary.Set("end", mEnd);
    std::ofstream file(path, std::ios::trunc);
    file << summary.Dump(2) << "\n";
    return static_cast<bool>(file);
}

}  // namespace e2e
