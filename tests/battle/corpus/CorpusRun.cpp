/*
 * Reads the seed and battle count of a corpus run from the environment, and formats a battle's
 * outcome as one line.
 */
#include "tests/battle/corpus/CorpusRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>

namespace corpus_test {

namespace {

// An unset or empty variable gives no value. Text with anything after the digits, such as "12x",
// also fails the running test.
std::optional<std::uint64_t> NumberFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    if (!text || !*text) {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (*end != '\0') {
        ADD_FAILURE() << name << " is not a number: " << text;
        return std::nullopt;
    }
    return value;
}

}  // namespace

CorpusRun CorpusRun::FromEnvironment() {
    CorpusRun run;
    const std::optional<std::uint64_t> seed = NumberFromEnvironment("CORPUS_SEED");
    // Without CORPUS_SEED two calls give different seeds, so the caller must print the seed for
    // the run to be repeatable.
    run.seed = seed ? *seed : std::random_device{}();
    if (const std::optional<std::uint64_t> battles = NumberFromEnvironment("CORPUS_BATTLES")) {
        run.battles = static_cast<int>(*battles);
    }
    return run;
}

std::string CorpusOutcome::Line() const {
    std::ostringstream text;
    text << "result " << static_cast<int>(result) << ", " << actions << " actions, state " << stateHash;
    return text.str();
}

}  // namespace corpus_test
