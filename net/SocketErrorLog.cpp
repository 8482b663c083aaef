/*
 * Reduces each message to its cause, stored in a set.
 */
#include "net/SocketErrorLog.h"

namespace {

constexpr std::string_view kFrameLengthNote = " (frame of ";

}  // namespace

bool SocketErrorLog::IsNewCause(std::string_view message) {
    return mLogged.emplace(CauseOf(message)).second;
}

std::string_view SocketErrorLog::CauseOf(std::string_view message) {
    // The last match counts, so the phrase inside an event name cuts nothing.
    const std::size_t note = message.rfind(kFrameLengthNote);
    return note == std::string_view::npos ? message : message.substr(0, note);
}
