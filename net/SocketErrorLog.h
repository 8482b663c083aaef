#pragma once

#include <set>
#include <string>
#include <string_view>

// Which socket errors of the current connection have been logged. A bad frame repeated by a server would
// otherwise fill the log; the cause is the message without the frame's length, so the same fault in
// frames of other sizes counts once.
class SocketErrorLog {
public:
    // True the first time this cause is seen since the last Reset.
    bool IsNewCause(std::string_view message);
    void Reset() { mLogged.clear(); }

    static std::string_view CauseOf(std::string_view message);

private:
    std::set<std::string, std::less<>> mLogged;
};
