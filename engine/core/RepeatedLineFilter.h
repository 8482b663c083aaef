#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Keeps a console readable when the same lines come again and again (a server that stays unreachable logs its
// failed connects every second): a line already shown within the window is held back and counted; the count
// is shown when the line next comes after the window, and for every held line at the end.
class RepeatedLineFilter {
public:
    explicit RepeatedLineFilter(double windowSeconds = 60) : mWindowSeconds(windowSeconds) {}

    // The lines to show now for this line, seen at `now` seconds: none, the line, or a count and the line.
    std::vector<std::string> Accept(std::string_view line, double now);
    // The counts of the lines still held back.
    std::vector<std::string> Flush();

private:
    struct Seen {
        double shownAt = 0;
        std::size_t held = 0;
        double firstHeldAt = 0;
        double lastHeldAt = 0;
    };
    static std::string CountLine(const std::string& line, const Seen& seen);
    void ForgetOldLines(double now, std::vector<std::string>& shown);

    double mWindowSeconds;
    std::unordered_map<std::string, Seen> mSeen;
};

}  // namespace engine
