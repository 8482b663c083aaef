#pragma once

#include <optional>
#include <string>

namespace GameCore::Utils {

// Why the run cannot reach what it was started for (a refused sign-in, a server that is gone, content that
// cannot be had). Any subsystem reports the reason in words when it knows it; the program ends such a run at
// once and prints the reason, rather than waiting out its bound. Main thread only.
class RunOutcome {
public:
    // The first reason is kept: later ones are consequences of it.
    static void ReportFailure(std::string reason);
    static const std::optional<std::string>& GetFailure();
    static void Reset();
};

}  // namespace GameCore::Utils
