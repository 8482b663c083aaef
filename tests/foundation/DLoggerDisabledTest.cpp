// Compiled with both switches off, whatever the build sets: the calls and their arguments must vanish.
#undef DEBUG_LOG
#undef NETWORK_LOG

#include <gtest/gtest.h>

#include "foundation/DLogger.h"
#include "tests/foundation/LogCapture.h"

namespace {

TEST(DLoggerDisabledTest, CallsAndTheirArgumentsDisappear) {
    foundation_test::LogCapture log;
    int evaluated = 0;
    const auto argument = [&evaluated] { return ++evaluated; };
    DLOGGER_LOG("{0}", argument());
    DLOGGER_TLOG("{0}", argument());
    DLOGGER_TLOG_NETWORK("{0}", argument());
    DLOGGER_WARNING("{0}", argument());
    DLOGGER_ERROR("{0}", argument());
    DLOGGER_TERROR("{0}", argument());
    DLOGGER_ASSERT(argument() > 0);
    static_cast<void>(argument);  // only the vanished calls name it
    EXPECT_EQ(evaluated, 0);
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
